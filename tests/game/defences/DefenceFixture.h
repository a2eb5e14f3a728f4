/*
 * Runs a small scene inside a real engine, so the defence code is tested through ordinary frames.
 * The constructor loads the scene and runs a frame, after which managers and templates are ready
 * and the builders can be called. Builders set component fields directly, skipping purchase and
 * placement. A test then advances time with Frames or Seconds and reads the fields of the objects
 * it was handed.
 */
#pragma once
// A small stage for the defence tests: the run's managers, the zombie containers, a zombie
// template that stands still, and builders for a ballista, cannon or wizard tower and a
// barracks with three posts, each placed at the origin unless told otherwise.
#include <functional>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/Bullet.h"
#include "buildings/PlayerNPC.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/SpawnBuilding.h"
#include "buildings/WalkAI.h"
#include "core/CurrencyManager.h"
#include "core/DestroyOnTime.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/Upgrades.h"
#include "scenes/PhysicsLayers.h"
#include "world/DayNightManager.h"
#include "support/PlainZombie.h"

namespace nk::testing {

// The references handed out point to objects that live in the scene, so they must not be used
// after the fixture is gone or the object has been destroyed.
class DefenceFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  DefenceFixture() : engine_(store_) {
    // A fixed seed makes random choices repeat from run to run. The time scale is static and may
    // still hold what an earlier test set, so it is put back to 1 before the first frame.
    Random::Seed(3);
    Time::SetTimeScale(1.0f);
    // The callback captures this, so the fixture must stay where it was constructed.
    engine_.RegisterScene(1, [this](Scene& s) { Build(s); });
    engine_.LoadScene(1);
    Frames(1);
  }

  Scene& scene() { return engine_.scene(); }
  // This and the next three accessors read static instances, not members of this fixture, so they
  // call for care while two fixtures are alive.
  EnemySpawner& spawner() { return *EnemySpawner::_instance; }
  DayNightManager& clock() { return *DayNightManager::_instance; }
  GameManager& game() { return *GameManager::_instance; }
  Upgrades& upgrades() { return *Upgrades::_instance; }
  const GameObject& impactTemplate() const { return *impact_; }

  void Frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(seconds);
  }
  // Adding 0.5 rounds to the nearest frame: 0.55 s is 33 frames even if the float product lands
  // just below 33. The count assumes frames of kFrame length.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // A released zombie: listed by the spawner, standing still at `at` with `hp` health.
  Enemy& Zombie(Vec2 at, float hp = 1000.0f) {
    Enemy& zombie = *scene().Instantiate(*zombie_, at)->GetComponent<Enemy>();
    zombie.hp = hp;
    // Appending keeps the order of release, which decides ties between equally near zombies and
    // which ones the beams take first.
    spawner().enemies.emplace_back(&zombie);
    return zombie;
  }

  // A placed tower at `at`; a ballista or cannon fires `projectile` (a Bullet template).
  ShooterBuilding& Tower(Vec2 at, float fireRate, float range, bool wizard, int32_t damage = 12) {
    GameObject& tower = scene().CreateObject("Tower");
    tower.transform().SetPosition(at);
    Placed(tower, wizard ? BuildingType::WIZARD_TOWER : BuildingType::BALLISTA_TOWER);
    // The muzzle sits half a unit above the tower's centre, so shots start there and not at the
    // tower's own position.
    GameObject& muzzle = scene().CreateObject("FirePoint", &tower);
    muzzle.transform().SetLocalPosition({0.0f, 0.5f});
    GameObject& circle = scene().CreateObject("Range", &tower);
    // Hidden from the start, as the range circle is expected to appear on selection.
    circle.SetActive(false);
    ShooterBuilding& shooter = tower.AddComponent<ShooterBuilding>();
    shooter.fireRate = fireRate;
    shooter.rangeRadius = range;
    shooter.isWizardTower = wizard;
    shooter.damage = damage;
    shooter.firePoint = &muzzle;
    shooter.radiusTransform = &circle;
    // A wizard tower gets three hidden beams without a target and no projectile. The other kind
    // gets a fresh single-hit projectile of speed 10.
    if (wizard) {
      for (int i = 0; i < 3; ++i) {
        LineRenderer& line = scene().CreateObject("Beam", &tower).AddComponent<LineRenderer>();
        line.shown = false;
        shooter.lasers.push_back({nullptr, &line});
      }
    } else {
      shooter.bulletTemplate = &Projectile(false, 10.0f);
    }
    return shooter;
  }

  // A projectile template: a sensor on a kinematic body on the projectile layer.
  GameObject& Projectile(bool area, float speed, bool withEffect = true) {
    GameObject& shot = scene().CreateTemplate("Shot");
    shot.SetLayer(layers::kProjectiles);
    shot.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
    Collider2D& collider = shot.AddComponent<Collider2D>();
    collider.SetCircle(0.1f);
    collider.SetSensor(true);
    Bullet& bullet = shot.AddComponent<Bullet>();
    bullet.speed = speed;
    bullet.isAreaDamage = area;
    // Without an effect the template stays unset, which is how the arrow tests check that a hit
    // works with none.
    if (withEffect) bullet.effectTemplate = impact_;
    return shot;
  }

  // A placed barracks of `level` with three posts below it and the soldier template.
  SpawnBuilding& Barracks(int32_t level = 1, Vec2 at = {}) {
    GameObject& barracks = scene().CreateObject("Barracks");
    barracks.transform().SetPosition(at);
    Placed(barracks, BuildingType::BARRACK).level = level;
    SpawnBuilding& spawn = barracks.AddComponent<SpawnBuilding>();
    for (int i = 0; i < 3; ++i) {
      GameObject& post = scene().CreateObject("Post" + std::to_string(i), &barracks);
      // Gives the posts x offsets of -1, 0 and 1, in a row 1.5 units below the barracks.
      post.transform().SetLocalPosition({static_cast<float>(i - 1), -1.5f});
      spawn.spawnPlaces.emplace_back(&post);
    }
    spawn.spawnTemplate = soldier_;
    return spawn;
  }

  // Live effects copied from the impact template.
  int Effects() const { return Count<DestroyOnTime>(); }
  // Shots still in flight. Projectile templates are not counted, so creating one leaves the number
  // unchanged.
  int Shots() const { return Count<Bullet>(); }

 private:
  template <class T>
  int Count() const {
    int n = 0;
    // Destroyed objects can still be in the list, so they are skipped; otherwise a spent shot
    // would count as flying.
    for (const auto& o : engine_.scene().objects()) n += (!o->destroyed() && o->GetComponent<T>() != nullptr) ? 1 : 0;
    return n;
  }

  // Marks the building as placed by hand, since the tests do not go through the placing step.
  Building& Placed(GameObject& object, BuildingType type) {
    Building& building = object.AddComponent<Building>();
    building.type = type;
    building.isPlaced = true;
    return building;
  }

  void Build(Scene& s) {
    layers::ApplyCollisionMatrix(s.physics());
    GameObject& managers = s.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    managers.AddComponent<CurrencyManager>();
    managers.AddComponent<DayNightManager>();
    managers.AddComponent<MessageHandler>();
    managers.AddComponent<Upgrades>();
    managers.AddComponent<EnemySpawner>();
    // The two containers carry tags as well as names, so that they can be looked up by tag.
    s.CreateObject("Enemies").SetTag("Enemies");
    s.CreateObject("DeathFX").SetTag("DeathFX");
    GameObject& effect = s.CreateTemplate("Impact");
    // With a delay of 10, an effect outlives the second or so that a test runs before counting it.
    effect.AddComponent<DestroyOnTime>(10.0f);
    impact_ = &effect;
    // The impact template has to exist by now, because the zombie template is given it as its
    // effect.
    zombie_ = &PlainZombieTemplate(s, "Zombie", 0.0f, effect);
    soldier_ = &SoldierTemplate(s);
  }

  static GameObject& SoldierTemplate(Scene& s) {
    GameObject& soldier = s.CreateTemplate("Soldier");
    soldier.SetTag("Soldier");
    soldier.SetLayer(layers::kSoldiers);
    soldier.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
    soldier.AddComponent<Collider2D>().SetCircle(0.25f);
    GameObject& body = s.CreateObject("Body", &soldier);
    GameObject& bar = s.CreateObject("Bar", &soldier);
    // The bar starts hidden. The fill image is its child, so a test reaches the bar as the parent
    // of hpBar.
    bar.SetActive(false);
    PlayerNPC& health = soldier.AddComponent<PlayerNPC>();
    health.hpBar = &s.CreateObject("Fill", &bar).AddComponent<Image>();
    soldier.AddComponent<WalkAI>().bodyTransform = &body;
    return soldier;
  }

  // The order matters: the engine is constructed on the store and members are destroyed in
  // reverse, so the store must be declared first to outlive it.
  MemoryStore store_;
  Engine engine_;
  Ref<GameObject> zombie_;
  Ref<GameObject> soldier_;
  Ref<GameObject> impact_;
};

}  // namespace nk::testing
