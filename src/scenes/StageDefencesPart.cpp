// The defences of a stage, from assets/templates/defences.json: the fighting parts of the three
// tower kinds (muzzle, range circle, beams), the projectiles they fire and the hero's arrow with
// their impact effects, and the barracks' posts with the soldier they bring out.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/Bullet.h"
#include "buildings/PlayerNPC.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/SpawnBuilding.h"
#include "buildings/WalkAI.h"
#include "core/BuildingType.h"
#include "core/DestroyOnTime.h"
#include "platform/AudioSource.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/HeadHealthBar.h"
#include "scenes/BuildingTemplates.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/PhysicsLayers.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"

namespace nk {

namespace {

// Draw order: the range ring lies on the ground under the buildings; muzzles sit on their
// towers; soldiers walk among the zombies; shots, beams and their bursts fly over everything.
constexpr int kRangeOrder = kContentOrder + 1;
constexpr int kMuzzleOrder = kBuildingOrder + 1;
constexpr int kSoldierOrder = 31;
constexpr int kProjectileOrder = 40;
constexpr int kBeamOrder = 41;
constexpr int kImpactOrder = 42;

using TemplatesByName = std::map<std::string, Ref<GameObject>>;

std::vector<std::string> Frames(const std::string& family, int count) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back(family + "." + std::to_string(i));
  return ids;
}

Ref<GameObject> EffectTemplate(Scene& scene, const std::string& name, const EffectDef& def) {
  GameObject& effect = scene.CreateTemplate("Effect." + name);
  effect.AddComponent<SpriteRenderer>(def.sprite + ".0", Vec2{def.size, def.size}).sortingOrder = kImpactOrder;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Play", Frames(def.sprite, def.frames), def.fps, false});
  effect.AddComponent<Animator>().SetController(std::move(controller));
  effect.AddComponent<DestroyOnTime>(def.seconds);
  return &effect;
}

// A shot touches zombies only (its layer), as a sensor that never pushes, on the kinematic body
// that carries it.
Ref<GameObject> ProjectileTemplate(Scene& scene, const std::string& name, const ProjectileDef& def,
                                   const TemplatesByName& effects) {
  GameObject& shot = scene.CreateTemplate("Projectile." + name);
  shot.SetLayer(layers::kProjectiles);
  SpriteRenderer& sprite = shot.AddComponent<SpriteRenderer>(def.sprite, def.size);
  sprite.pivot = def.pivot;
  sprite.sortingOrder = kProjectileOrder;
  sprite.reportsLeftView = true;
  shot.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
  Collider2D& collider = shot.AddComponent<Collider2D>();
  collider.SetCircle(def.radius);
  collider.SetSensor(true);
  Bullet& bullet = shot.AddComponent<Bullet>();
  bullet.speed = def.speed;
  bullet.isAreaDamage = def.area;
  bullet.effectTemplate = effects.at(def.effect);
  bullet.maxTravel = def.maxTravel;
  return &shot;
}

// Where the building's look stands on its root: muzzles and posts are placed from there.
Vec2 LookBase(const Building& building) {
  const GameObject* look = building.levelObjects.empty() ? nullptr : building.levelObjects.front().Get();
  return look != nullptr ? look->transform().localPosition() : Vec2{};
}

void AddMuzzle(Scene& scene, GameObject& tower, const TowerDef& def, Vec2 base, ShooterBuilding& shooter) {
  for (size_t level = 1; level <= def.muzzleHeights.size(); ++level) {
    shooter.muzzleLooks.push_back(
        {def.muzzle + "." + std::to_string(level), base + Vec2{0.0f, def.muzzleHeights[level - 1]}});
  }
  GameObject& muzzle = scene.CreateObject("FirePoint", &tower);
  muzzle.transform().SetLocalPosition(shooter.muzzleLooks.front().position);
  SpriteRenderer& sprite = muzzle.AddComponent<SpriteRenderer>(shooter.muzzleLooks.front().sprite,
                                                               Vec2{def.muzzleSize, def.muzzleSize});
  sprite.sortingOrder = kMuzzleOrder;
  shooter.firePoint = &muzzle;
}

void AddRangeCircle(Scene& scene, GameObject& tower, const DefenceTemplates& t, ShooterBuilding& shooter) {
  GameObject& circle = scene.CreateObject("Range", &tower);
  SpriteRenderer& sprite = circle.AddComponent<SpriteRenderer>(t.rangeSprite, Vec2{1.0f, 1.0f});
  sprite.color = t.rangeColor;
  sprite.sortingOrder = kRangeOrder;
  circle.SetActive(false);
  shooter.radiusTransform = &circle;
}

void AddBeams(Scene& scene, GameObject& tower, const TowerDef& def, ShooterBuilding& shooter) {
  for (int i = 0; i < def.beams; ++i) {
    GameObject& beam = scene.CreateObject("Beam" + std::to_string(i), &tower);
    LineRenderer& line = beam.AddComponent<LineRenderer>();
    line.width = def.beamWidth;
    line.color = def.beamColor;
    line.sortingOrder = kBeamOrder;
    line.shown = false;
    shooter.lasers.push_back({nullptr, &line});
  }
}

// The working component stays off on the template; placement switches it on.
void AddWorkingComponent(Building& building, Component& component) {
  component.SetEnabled(false);
  building.scriptsToEnable.emplace_back(&component);
}

void AddTower(Scene& scene, GameObject& tower, const TowerDef& def, const DefenceTemplates& t,
              const TemplatesByName& projectiles) {
  Building* building = tower.GetComponent<Building>();
  if (building == nullptr) return;
  ShooterBuilding& shooter = tower.AddComponent<ShooterBuilding>();
  shooter.fireRate = def.fireRate;
  shooter.rangeRadius = def.rangeRadius;
  shooter.isWizardTower = def.beams > 0;
  if (!def.projectile.empty()) shooter.bulletTemplate = projectiles.at(def.projectile);
  AddMuzzle(scene, tower, def, LookBase(*building), shooter);
  AddRangeCircle(scene, tower, t, shooter);
  AddBeams(scene, tower, def, shooter);
  shooter.shotSound = &t.shotSound.AddTo(tower);
  AddWorkingComponent(*building, shooter);
}

// The soldier's bar starts hidden: it shows from the first hit.
Ref<Image> SoldierBar(Scene& scene, GameObject& soldier, const SoldierDef& def) {
  Ref<Image> fill = AddHeadHealthBar(scene, soldier, def.size, def.healthBar);
  fill->gameObject().parent()->SetActive(false);
  return fill;
}

// The body swings through its three frames: a short wind-up, the long cut, the recovery.
std::shared_ptr<AnimatorController> SoldierMoves(const SoldierDef& def) {
  auto controller = std::make_shared<AnimatorController>();
  std::vector<std::string> swing = Frames(def.swing, def.swingFrames);
  if (swing.size() == 3) swing.insert(swing.begin() + 1, swing[1]);
  constexpr float kSwingSeconds = 1.2f;
  controller->AddState({"Stand", {def.stand}, 1.0f, true});
  controller->AddState({"Swing", swing, static_cast<float>(swing.size()) / kSwingSeconds, false});
  controller->AddAnyStateTransition("swing", "Swing");
  controller->AddAnyStateTransition("rest", "Stand");
  return controller;
}

Ref<GameObject> SoldierTemplate(Scene& scene, const SoldierDef& def) {
  GameObject& soldier = scene.CreateTemplate("Soldier");
  soldier.SetTag("Soldier");
  soldier.SetLayer(layers::kSoldiers);
  // Kinematic: zombies are pushed back by a soldier standing its ground, never the reverse.
  soldier.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
  soldier.AddComponent<Collider2D>().SetCircle(def.radius);
  GameObject& body = scene.CreateObject("Body", &soldier);
  body.AddComponent<SpriteRenderer>(def.stand, Vec2{def.size, def.size}).sortingOrder = kSoldierOrder;
  body.AddComponent<Animator>().SetController(SoldierMoves(def));
  PlayerNPC& health = soldier.AddComponent<PlayerNPC>();
  health.hpBar = SoldierBar(scene, soldier, def);
  WalkAI& walk = soldier.AddComponent<WalkAI>();
  walk.speed = def.speed;
  walk.bodyTransform = &body;
  return &soldier;
}

// Posts hang under the barracks, so its squad goes with it when it is destroyed.
void AddBarracks(Scene& scene, GameObject& barracks, const DefenceTemplates& t) {
  Building* building = barracks.GetComponent<Building>();
  if (building == nullptr) return;
  SpawnBuilding& spawner = barracks.AddComponent<SpawnBuilding>();
  spawner.spawnTemplate = SoldierTemplate(scene, t.soldier);
  spawner.timeToSpawn = t.timeToSpawn;
  const Vec2 base = LookBase(*building);
  for (size_t i = 0; i < t.posts.size(); ++i) {
    GameObject& post = scene.CreateObject("Post" + std::to_string(i), &barracks);
    post.transform().SetLocalPosition(base + t.posts[i]);
    spawner.spawnPlaces.emplace_back(&post);
  }
  AddWorkingComponent(*building, spawner);
}

GameObject* TemplateOf(StageContext& ctx, BuildingType type) {
  return ctx.buildingTemplates[static_cast<size_t>(type)].Get();
}

}  // namespace

void BuildStageDefences(StageContext& ctx) {
  const DefenceTemplates& t = ctx.data->defences;
  TemplatesByName effects;
  for (const auto& [name, def] : t.effects) effects.emplace(name, EffectTemplate(ctx.scene, name, def));
  TemplatesByName projectiles;
  for (const auto& [name, def] : t.projectiles) {
    projectiles.emplace(name, ProjectileTemplate(ctx.scene, name, def, effects));
  }
  ctx.arrowTemplate = projectiles.at("arrow");
  for (const char* kind : DefenceTemplates::kTowerKinds) {
    if (GameObject* tower = TemplateOf(ctx, *ParseBuildingType(kind))) {
      AddTower(ctx.scene, *tower, t.towers.at(kind), t, projectiles);
    }
  }
  if (GameObject* barracks = TemplateOf(ctx, BuildingType::BARRACK)) AddBarracks(ctx.scene, *barracks, t);
}

}  // namespace nk
