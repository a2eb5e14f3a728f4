#pragma once
// Fires the hero's arrows: only at night, at a rate the attack-speed upgrade raises, with a damage
// the hero-damage upgrade multiplies. An arrow is a projectile marked as the player's, so its hits
// also slow the zombie.
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class PlayerShooter : public Behaviour<PlayerShooter> {
 public:
  float fireRate = 1.5f;  // shots per second before the attack-speed bonus
  float damage = 10.0f;   // arrow damage before the hero-damage bonus
  // Seconds since the last shot fired with the aim stick; the movement advances and resets it.
  float timer = 0.0f;
  Ref<GameObject> arrows;  // the "Arrows" container
  Ref<GameObject> bulletTemplate;
  Ref<GameObject> fireTransform;
  bool canShoot = true;

  void OnStart() override;

  // Fires one arrow if it is night and the last shot's interval has passed.
  void Shoot();
  Routine ShootTimer(int32_t bonus);
  // Seconds between two shots with an attack-speed bonus of `bonus` percent.
  float FireInterval(int32_t bonus) const;
  // The same with the current upgrade.
  float FireInterval() const;
};

}  // namespace nk
