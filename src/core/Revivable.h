#pragma once
// The hero's health as the second chance restores it, without the run's controller knowing it.
namespace nk {

class Revivable {
 public:
  // Back to `share` of full health, invincible for a while.
  virtual void Revive(float share) = 0;

 protected:
  ~Revivable() = default;
};

}  // namespace nk
