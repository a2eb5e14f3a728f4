#pragma once
// What a zombie's bite reaches: a building, a soldier or the hero. Zombies hit through this, so
// they need not know the kinds they attack.

namespace nk {

class Damageable {
 public:
  virtual void TakeDamage(float damage) = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace nk
