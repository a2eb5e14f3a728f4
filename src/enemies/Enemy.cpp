/*
 * Runs a zombie from its start step to its death. OnStart fixes the scaled health, damage and
 * unslowed speed that the later steps work from, then picks a first target. OnFrame moves along
 * heading_, which changes only when Face or the start step calls Turned, so target choice steers
 * and the frame step just advances. Contact hits, burning and outside damage meet in separate
 * paths, but every loss of health passes through TakeDamage, whose isDed flag lets Die run once.
 */
#include "enemies/Enemy.h"

#include <cmath>
#include <limits>

#include "core/CurrencyManager.h"
#include "core/Damageable.h"
#include "core/Facing.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/SoundManager.h"
#include "core/UpgradeEffects.h"
#include "enemies/EnemySpawner.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

constexpr float kFullCircle = 360.0f;
constexpr float kBurnShare = 100.0f;

// Bonuses are whole percents: 15 becomes 0.15. With no upgrades loaded the bonus is 0, so the
// factors built from it stay 1.
float Percent(int32_t bonus) { return static_cast<float>(bonus) / 100.0f; }

int32_t ZombieHpBonus() { return UpgradeEffects::BonusOr(UpgradeLine::ZombieHp, 0); }
int32_t SlowBonus() { return UpgradeEffects::BonusOr(UpgradeLine::Slow, 0); }

void SetFill(const Ref<Image>& bar, float fill) {
  if (Image* image = bar.Get()) image->SetFillAmount(fill);
}

}  // namespace

void Enemy::OnStart() {
  rb = GetComponent<Rigidbody2D>();
  // Base 100 with multiplier 1.5 and a bonus of 20 gives 100 * 1.5 * 0.8 = 120. maxHp is taken
  // after this scaling, so the bar and the burn steps measure against 120.
  hp = hp * hpMultiplier * (1.0f - Percent(ZombieHpBonus()));
  maxHp = hp;
  damage = damage * dmgMultiplier;
  SetFill(hpBar, 1.0f);
  maxSpeed = speed;
  if (!isAnimated) StartRoutine(MoveRotation());
  if (Canvas* canvas = gameObject().GetComponentInChildren<Canvas>()) canvasTransform = &canvas->gameObject();
  // Needs canvasTransform from the line above; otherwise the health bar would keep the zombie's
  // starting tilt until the next turn.
  Turned();
  UpdateTarget();
  if (isAnimated && animator) animator->Play("Move");
  deathFXParent = scene().FindWithTag("DeathFX");
}

void Enemy::OnFrame() {
  const float dt = Time::deltaTime();
  // Pushes from contacts never turn into motion: the zombie walks only where it faces.
  if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
  Transform& t = transform();
  t.SetPosition(t.position() + heading_ * (speed * dt));
  timer += dt;
  collisionStayTimer -= dt;
  // A moving hero is followed by choosing again every frame; a building is reconsidered only after
  // the interval.
  if (timer > kRetargetInterval || hasPlayerAsTarget) {
    UpdateTarget();
    timer = 0.0f;
  }
}

// Handles that no longer resolve are skipped, and the strict comparison keeps the earlier entry
// when two are equally near.
GameObject* Enemy::NearestBuilding(Vec2 here, float& distance) const {
  distance = std::numeric_limits<float>::infinity();
  GameObject* best = nullptr;
  if (GameManager::_instance == nullptr) return best;
  for (const Ref<Building>& building : GameManager::_instance->allPlacedBuildings) {
    GameObject* object = ObjectOf(building);
    if (object == nullptr) continue;
    const float d = Vec2::Distance(here, object->transform().position());
    if (d < distance) {
      distance = d;
      best = object;
    }
  }
  return best;
}

void Enemy::UpdateTarget() {
  // Read once: choosing and facing a target do not move the zombie.
  const Vec2 here = transform().position();
  float buildingDistance = 0.0f;
  GameObject* building = NearestBuilding(here, buildingDistance);
  GameObject* hero = GameManager::_instance != nullptr ? GameManager::_instance->player.Get() : nullptr;
  const float heroDistance = hero != nullptr ? Vec2::Distance(here, hero->transform().position())
                                             : std::numeric_limits<float>::infinity();
  // Ties go to the building.
  hasPlayerAsTarget = hero != nullptr && buildingDistance > heroDistance;
  GameObject* target = hasPlayerAsTarget ? hero : building;
  if (target != nullptr) Face(here, target->transform().position());
}

void Enemy::Face(Vec2 here, Vec2 target) {
  Transform& t = transform();
  // The angle runs from the target back to the zombie, so half a turn reverses it: a target
  // straight up gives -90 + 180 = 90. The sum lies between 0 and 360, which the mirroring test
  // below relies on.
  t.SetRotation(AngleBetweenTwoPoints(here, target) + 180.0f);
  Turned();
  GameObject* skin = skinTransform.Get();
  if (!isAnimated || skin == nullptr) return;
  // Animated kinds stay upright on screen and look left or right by mirroring.
  Transform& body = skin->transform();
  const float z = t.rotation();
  body.SetLocalRotation(-z);
  Vec2 scale = body.localScale();
  // Taking the absolute value first keeps repeated turns to the same side from flipping the skin
  // back.
  scale.x = (z > 90.0f && z < 270.0f) ? -std::abs(scale.x) : std::abs(scale.x);
  body.SetLocalScale(scale);
}

void Enemy::Turned() {
  heading_ = transform().right();
  if (GameObject* canvas = canvasTransform.Get()) canvas->transform().SetRotation(0.0f);
}

Routine Enemy::MoveRotation() {
  float direction = 1.0f;
  while (true) {
    if (GameObject* skin = skinTransform.Get()) {
      Transform& body = skin->transform();
      const float a = body.localRotation();
      if (a > kRockAngle) direction = -1.0f;
      // Must follow the test above: dipping below 0 reads as just under 360, which passes both
      // tests, and the later one has to win to swing the body upward again.
      if (a > kFullCircle - kRockAngle) direction = 1.0f;
      body.SetLocalRotation(a + Time::deltaTime() * kRockSpeed * direction);
    }
    co_await NextFrame{};
  }
}

void Enemy::OnContactPersist(GameObject& other) {
  // One timer for every contact: whichever touched target comes first after the wait is hit.
  if (collisionStayTimer > 0.0f) return;
  if (other.CompareTag("Building") || other.CompareTag("Soldier") || other.CompareTag("Player")) Hit(other);
}

void Enemy::Hit(GameObject& other) {
  // The wait starts before the lookup, so a tagged object with nothing damageable on it uses up
  // the hit too.
  collisionStayTimer = kHitInterval;
  // A building's colliders may sit on a child of the object that carries the building.
  Damageable* target = other.GetComponent<Damageable>();
  if (target == nullptr && other.CompareTag("Building") && other.parent() != nullptr) {
    target = other.parent()->GetComponent<Damageable>();
  }
  if (target != nullptr) target->TakeDamage(damage);
}

void Enemy::TakeDamage(float dmg) {
  hp -= dmg;
  SetFill(hpBar, maxHp > 0.0f ? hp / maxHp : 0.0f);
  if (hp > 0.0f && dmg > 0.0f) {
    if (AudioSource* sound = hitSound.Get()) sound->Play();
  }
  // The object may still take damage after dying, for instance from a second hit, and must not pay
  // or count twice.
  if (hp > 0.0f || isDed) return;
  isDed = true;
  Die();
}

void Enemy::Die() {
  if (EnemySpawner::_instance != nullptr) EnemySpawner::_instance->EnemyDestroyed(this);
  SoundManager::PlayCue(&SoundManager::Zombie_Death);
  LeaveDeathEffect();
  // The draw happens on every death, so a seeded run repeats whatever the time of day.
  const bool pays = Random::Value() < kEssenceChance && DayNightManager::_instance != nullptr &&
                    DayNightManager::_instance->isNight;
  if (CurrencyManager::_instance != nullptr) CurrencyManager::_instance->AddEssence(pays ? 1 : 0);
  hp = 0.0f;
  if (GameManager::_instance != nullptr) GameManager::_instance->stats.zombiesKilled += 1;
  scene().Destroy(&gameObject());
}

void Enemy::LeaveDeathEffect() {
  // Leaves before drawing, since an empty list has no index to pick.
  if (deathTemplates.empty()) return;
  const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(deathTemplates.size())));
  const GameObject* tmpl = deathTemplates[pick].Get();
  if (tmpl == nullptr) return;
  GameObject* effect = scene().Instantiate(*tmpl, transform().position());
  if (GameObject* container = deathFXParent.Get()) effect->transform().SetParent(container, true);
}

// Starts from maxSpeed, not speed: at 2.0 with a bonus of 20, every hit sets 1.6.
void Enemy::Slow() { speed = maxSpeed * (1.0f - Percent(SlowBonus())); }

// The first step lands at once. From full health death takes about 100 steps, roughly ten seconds;
// a zombie at half health needs about half that.
Routine Enemy::Burn() {
  while (hp > 0.0f) {
    TakeDamage(maxHp / kBurnShare);
    co_await WaitSeconds{kBurnStep};
  }
}

}  // namespace nk
