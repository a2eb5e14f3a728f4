#pragma once
// A soldier's health. Zombies' hits lower it; the bar above the soldier shows from the first hit
// and stays level however the soldier turns; at 0 the soldier leaves its barracks' squad and is
// removed, which frees its post at the end of the frame.
#include "core/Damageable.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Image;
class SpawnBuilding;

class PlayerNPC : public Behaviour<PlayerNPC>, public Damageable {
 public:
  float hp = 0.0f;      // set by the barracks
  float maxHp = 0.0f;   // hp at start
  float damage = 0.0f;  // set by the barracks
  Ref<Image> hpBar{};   // template: the fill; its parent object is the bar
  Ref<SpawnBuilding> spawnBuilding{};

  void OnStart() override;
  void OnFrame() override;
  void TakeDamage(float dmg) override;

 private:
  GameObject* Bar() const;
};

}  // namespace nk
