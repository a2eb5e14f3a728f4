#include "hero/PlayerShooter.h"

#include "buildings/Bullet.h"
#include "core/SoundManager.h"
#include "core/UpgradeEffects.h"
#include "platform/Scene.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

// Before any level is bought the attack-speed bonus is 0 % and the damage multiplier 1.
int32_t AttackSpeedBonus() { return UpgradeEffects::BonusOr(UpgradeLine::AttackSpeed, 0); }
int32_t DamageMultiplier() { return UpgradeEffects::BonusOr(UpgradeLine::PlayerDamage, 1); }

}  // namespace

void PlayerShooter::OnStart() { arrows = scene().FindWithTag("Arrows"); }

float PlayerShooter::FireInterval(int32_t bonus) const {
  return 1.0f / (fireRate * (1.0f + static_cast<float>(bonus) / 100.0f));
}

float PlayerShooter::FireInterval() const { return FireInterval(AttackSpeedBonus()); }

void PlayerShooter::Shoot() {
  const bool night = DayNightManager::_instance != nullptr && DayNightManager::_instance->isNight;
  const GameObject* tmpl = bulletTemplate.Get();
  const GameObject* muzzle = fireTransform.Get();
  if (!canShoot || !night || tmpl == nullptr || muzzle == nullptr) return;
  SoundManager::PlayCue(&SoundManager::Player_fire_arrow);
  // The arrow flies along its own up axis; turned by -90 degrees that is the hero's x axis.
  GameObject* arrow = scene().Instantiate(*tmpl, muzzle->transform().position(), transform().rotation() - 90.0f);
  Bullet* bullet = arrow->GetComponent<Bullet>();
  if (bullet != nullptr) bullet->damage = damage * static_cast<float>(DamageMultiplier());
  StartRoutine(ShootTimer(AttackSpeedBonus()));
  if (bullet != nullptr) bullet->playerBullet = true;
  if (GameObject* container = arrows.Get()) arrow->transform().SetParent(container, true);
}

Routine PlayerShooter::ShootTimer(int32_t bonus) {
  canShoot = false;
  co_await WaitSeconds{FireInterval(bonus)};
  canShoot = true;
}

}  // namespace nk
