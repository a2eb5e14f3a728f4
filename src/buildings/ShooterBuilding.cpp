/*
 * Finds zombies in the spawner's list and turns a frame timer into shots. A ballista or cannon
 * tower searches on a repeating call that leaves its result in the target and the muzzle's
 * rotation, and the frame loop uses both when the timer runs out. A wizard tower skips that search
 * and chooses its zombies inside each volley. The muzzle's look follows the building's level by
 * polling it every frame.
 */
#include "buildings/ShooterBuilding.h"

#include <algorithm>
#include <limits>

#include "buildings/Building.h"
#include "buildings/Bullet.h"
#include "core/Facing.h"
#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace nk {

void ShooterBuilding::OnStart() {
  if (!isWizardTower) InvokeRepeating([this] { UpdateTarget(); }, kRetargetInterval);
  if (GameObject* circle = radiusTransform.Get()) {
    // The circle has unit diameter, so its scale is twice the radius: a rangeRadius of 3 gives 6.
    const float diameter = rangeRadius * 2.0f;
    circle->transform().SetLocalScale({diameter, diameter});
  }
  building_ = GetComponent<Building>();
  RefreshMuzzleLook();
}

void ShooterBuilding::OnFrame() {
  RefreshMuzzleLook();
  shootTimer += Time::deltaTime();
  if (isWizardTower) {
    for (Laser& laser : lasers) laser.Follow(Time::scaledTime());
  }
  // A fireRate of 2 gives a wait of 0.5 seconds. The reset to 0 drops any time beyond that, so a
  // slow frame yields one shot, not several.
  if (shootTimer <= 1.0f / fireRate) return;
  // A firing moment: the timer restarts whether or not a shot follows.
  shootTimer = 0.0f;
  if (isWizardTower) {
    Volley();
  } else if (target && !HoldingFire()) {
    Shoot();
  }
}

void ShooterBuilding::UpdateTarget() {
  const EnemySpawner* spawner = EnemySpawner::_instance;
  const Vec2 tower = transform().position();
  Enemy* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  if (spawner != nullptr) {
    // Strictly nearer only: of equal distances the earlier release wins.
    for (const Ref<Enemy>& entry : spawner->enemies) {
      Enemy* zombie = entry.Get();
      if (zombie == nullptr) continue;
      const float d = Vec2::Distance(tower, zombie->transform().position());
      if (d < best) {
        best = d;
        nearest = zombie;
      }
    }
  }
  // A zombie exactly at rangeRadius still counts. Testing the nearest is enough: if it is out of
  // range, so are the others.
  if (nearest == nullptr || best > rangeRadius) {
    target = nullptr;
    return;
  }
  target = &nearest->gameObject();
  if (GameObject* muzzle = firePoint.Get()) {
    const Vec2 zombie = nearest->transform().position();
    // The quarter turn points the muzzle's up axis at the zombie. Shoot copies this rotation, so a
    // projectile heads for where the zombie stood at the last search.
    muzzle->transform().SetLocalRotation(AngleBetweenTwoPoints(tower, zombie) + 90.0f);
  }
}

void ShooterBuilding::Shoot() {
  const GameObject* tmpl = bulletTemplate.Get();
  const GameObject* muzzle = firePoint.Get();
  if (tmpl == nullptr || muzzle == nullptr) return;
  GameObject* shot = scene().Instantiate(*tmpl, muzzle->transform().position(), muzzle->transform().rotation());
  if (shot == nullptr) return;
  if (AudioSource* sound = shotSound.Get()) sound->Play();
  if (Bullet* bullet = shot->GetComponent<Bullet>()) bullet->damage = static_cast<float>(damage);
}

void ShooterBuilding::OnClick() {
  if (GameObject* circle = radiusTransform.Get()) circle->SetActive(true);
}

void ShooterBuilding::Deselect() {
  if (GameObject* circle = radiusTransform.Get()) circle->SetActive(false);
}

void ShooterBuilding::Volley() {
  // Tying comes first, so newly tied zombies are hurt in this same volley.
  TieBeams(MuzzlePosition());
  // Divided as floats to keep the fraction: a damage of 9 gives 1.8 per beam.
  const float beamDamage = static_cast<float>(damage) / kBeamDivisor;
  bool fired = false;
  for (Laser& laser : lasers) {
    // A beam not re-tied in this volley still holds the zombie it had, wherever it now is.
    if (Enemy* zombie = laser.target.Get()) {
      zombie->TakeDamage(beamDamage);
      fired = true;
    }
  }
  if (AudioSource* sound = shotSound.Get(); sound != nullptr && fired) sound->Play();
}

void ShooterBuilding::TieBeams(Vec2 muzzle) {
  const EnemySpawner* spawner = EnemySpawner::_instance;
  if (spawner == nullptr) return;
  const size_t beams = std::min(lasers.size(), static_cast<size_t>(kBeamsPerVolley));
  const Vec2 tower = transform().position();
  size_t tied = 0;
  for (const Ref<Enemy>& entry : spawner->enemies) {
    if (tied >= beams) break;
    Enemy* zombie = entry.Get();
    // Zombies are taken in list order, not by distance.
    if (zombie == nullptr || Vec2::Distance(tower, zombie->transform().position()) > rangeRadius) continue;
    lasers[tied].Tie(*zombie, muzzle);
    ++tied;
  }
}

bool ShooterBuilding::HoldingFire() const {
  const GameManager* game = GameManager::_instance;
  return game != nullptr && game->dontShoot;
}

Vec2 ShooterBuilding::MuzzlePosition() const {
  const GameObject* muzzle = firePoint.Get();
  return muzzle != nullptr ? muzzle->transform().position() : transform().position();
}

void ShooterBuilding::RefreshMuzzleLook() {
  const Building* building = building_.Get();
  const int32_t level = building != nullptr ? building->level : 1;
  if (level == shownLevel_ || muzzleLooks.empty()) return;
  shownLevel_ = level;
  GameObject* muzzle = firePoint.Get();
  if (muzzle == nullptr) return;
  // Level 1 maps to entry 0 and lower levels are raised to it; with three entries, level 7 gives
  // min(6, 2) = 2. The size must not be 0 here, or size() - 1 would wrap around.
  const size_t index = std::min(static_cast<size_t>(std::max(level, 1) - 1), muzzleLooks.size() - 1);
  muzzle->transform().SetLocalPosition(muzzleLooks[index].position);
  if (auto* sprite = muzzle->GetComponent<SpriteRenderer>()) sprite->sprite = muzzleLooks[index].sprite;
}

}  // namespace nk
