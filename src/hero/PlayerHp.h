#pragma once
// The hero's health: zombies' hits lower it, it slowly comes back by day, a second chance leaves
// the hero invincible for a few seconds, and at zero the run ends through the game over. At the
// second death the hero is replaced by its death effect.
#include "core/Damageable.h"
#include "core/Revivable.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Image;

class PlayerHp : public Behaviour<PlayerHp>, public Damageable, public Revivable {
 public:
  // Health regained per second by day.
  static constexpr float kRegenPerSecond = 0.5f;
  // How far above the hero the bar floats, in world units.
  static constexpr float kBarHeight = 0.5f;

  static inline PlayerHp* _instance = nullptr;

  Ref<Image> hpBar;    // the bar's fill; its parent object is the bar, shown from the first hit on
  Ref<GameObject> hpBg;  // the bar's holder, kept level above the hero
  float hp = 0.0f;
  float maxHp = 100.0f;
  bool isInvincible = false;
  Ref<GameObject> deathTemplate;
  float timeToDie = 5.0f;  // seconds of invincibility after a second chance
  float timer = 0.0f;      // seconds spent invincible so far

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void TakeDamage(float dmg) override;
  void Revive(float share) override;
  void UpdateHP();
  void SetHpBarPosition();

 private:
  void Die();
};

}  // namespace nk
