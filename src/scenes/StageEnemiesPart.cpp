// The enemies of a stage: the "Enemies" and "DeathFX" containers, the spawn points of the map, the
// zombie and death-effect templates of assets/templates/zombies.json, the wave spawner with the
// stage's spawn table, and the wave manager. Also sets the stage's collision matrix.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DestroyOnTime.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/SpawnMarkers.h"
#include "enemies/WaveManager.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/AnimatorController.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "scenes/HeadHealthBar.h"
#include "scenes/PhysicsLayers.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "scenes/StageMap.h"
#include "scenes/UiKit.h"
#include "scenes/ZombieTemplates.h"

namespace nk {

namespace {

// Draw order on the map: effects lie under the zombies, which walk over buildings' feet.
constexpr int kDeathEffectOrder = 30;
constexpr int kZombieOrder = 31;

// Builds the ids family.0 up to family.(count - 1): "walker" with a count of 3 gives walker.0,
// walker.1 and walker.2. A count of zero or less gives an empty list.
std::vector<std::string> Frames(const std::string& family, int count) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back(family + "." + std::to_string(i));
  return ids;
}

// Wraps one run of frames in a controller with a single state. Death effects pass loop as false to
// play through once; zombies pass true to keep moving.
std::shared_ptr<AnimatorController> OneState(const std::string& name, const std::string& family, int frames,
                                             float fps, bool loop) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({name, Frames(family, frames), fps, loop});
  return controller;
}

// The object's name and tag are the same string.
GameObject& Container(Scene& scene, const char* tag) {
  GameObject& object = scene.CreateObject(tag);
  object.SetTag(tag);
  return object;
}

// Makes one object per spawn point of the map, in the map's order. Each name takes the list's size
// before the point is appended, so numbering starts at SpawnPoint0 and matches the index in the
// returned list.
std::vector<Ref<GameObject>> SpawnPoints(StageContext& ctx) {
  std::vector<Ref<GameObject>> points;
  GameObject& group = ctx.scene.CreateObject("SpawnPoints");
  for (const Vec2 at : ctx.data->map.SpawnPoints()) {
    GameObject& point = ctx.scene.CreateObject("SpawnPoint" + std::to_string(points.size()), &group);
    point.transform().SetPosition(at);
    points.emplace_back(&point);
  }
  return points;
}

// Needs frame 0 of the sprite to exist even before the animator runs. The lifetime is data of its
// own, not derived from the animation: 8 frames at 16 fps take 0.5 seconds, so a smaller
// def.seconds cuts the effect short.
Ref<GameObject> DeathEffectTemplate(Scene& scene, const DeathEffectDef& def) {
  GameObject& effect = scene.CreateTemplate("DeathFX." + def.name);
  SpriteRenderer& sprite = effect.AddComponent<SpriteRenderer>(def.sprite + ".0", Vec2{def.size, def.size});
  sprite.sortingOrder = kDeathEffectOrder;
  effect.AddComponent<Animator>().SetController(OneState("Play", def.sprite, def.frames, def.fps, false));
  effect.AddComponent<DestroyOnTime>(def.seconds);
  return &effect;
}


void AddBody(GameObject& zombie, const ZombieKindDef& kind) {
  zombie.SetTag("Enemy");
  // The layer only selects a row of the collision matrix, which BuildStageEnemies applies; a new
  // layer here needs its rules there.
  zombie.SetLayer(kind.walksThroughSoldiers ? layers::kTramplers : layers::kZombies);
  Rigidbody2D& body = zombie.AddComponent<Rigidbody2D>();
  body.SetBodyType(BodyType::Dynamic);
  body.SetMass(kind.mass);
  zombie.AddComponent<Collider2D>().SetCircle(kind.radius);
}

// The picture sits on a child object, apart from the body and collider on the zombie itself. The
// enemy must already exist, because its skin and animator pointers are filled in here.
GameObject& AddSkin(Scene& scene, GameObject& zombie, const ZombieKindDef& kind, Enemy& enemy) {
  GameObject& skin = scene.CreateObject("Skin", &zombie);
  SpriteRenderer& sprite = skin.AddComponent<SpriteRenderer>(kind.sprite + ".0", Vec2{kind.size, kind.size});
  sprite.sortingOrder = kZombieOrder;
  // A kind that is not animated keeps showing frame 0, and the enemy's animator is left
  // unassigned, in step with isAnimated.
  if (kind.animated) {
    Animator& animator = skin.AddComponent<Animator>();
    animator.SetController(OneState("Move", kind.sprite, kind.frames, kind.fps, true));
    enemy.animator = &animator;
  }
  enemy.skinTransform = &skin;
  return skin;
}

using TemplatesByName = std::map<std::string, Ref<GameObject>>;

// The effects must be built first: each death effect is looked up by name, and at() throws
// std::out_of_range for a name that is not in the map.
Ref<GameObject> ZombieTemplate(Scene& scene, const ZombieTemplates& data, const ZombieKindDef& kind,
                               const TemplatesByName& effects) {
  GameObject& zombie = scene.CreateTemplate("Zombie." + kind.name);
  AddBody(zombie, kind);
  Enemy& enemy = zombie.AddComponent<Enemy>();
  enemy.speed = kind.speed;
  enemy.damage = kind.damage;
  enemy.hpMultiplier = kind.hpMultiplier;
  enemy.dmgMultiplier = kind.dmgMultiplier;
  enemy.isAnimated = kind.animated;
  for (const std::string& name : kind.deathEffects) enemy.deathTemplates.push_back(effects.at(name));
  AddSkin(scene, zombie, kind, enemy);
  // The bar is given the sprite's size, not the collider's radius.
  enemy.hpBar = AddHeadHealthBar(scene, zombie, kind.size, data.healthBar);
  enemy.hitSound = &data.hitSound.AddTo(zombie);
  return &zombie;
}

// Builds effects, then kinds that refer to them, then the rows that refer to kinds. Every kind
// gets a template, even one that no row of this stage uses, and several rows may share one
// template.
std::vector<EnemyType> SpawnTable(StageContext& ctx) {
  const ZombieTemplates& data = ctx.data->zombies;
  TemplatesByName effects;
  for (const DeathEffectDef& def : data.deathEffects) effects[def.name] = DeathEffectTemplate(ctx.scene, def);
  TemplatesByName kinds;
  for (const ZombieKindDef& kind : data.kinds) kinds[kind.name] = ZombieTemplate(ctx.scene, data, kind, effects);
  // Stages count from 1 but the rows are indexed from 0, so stage 3 reads stages[2]. A number
  // outside 1 to kStages falls back to stage 1, which keeps the index below in range.
  const int stage = ctx.stage >= 1 && ctx.stage <= ZombieTemplates::kStages ? ctx.stage : 1;
  // The loader has checked that every row and effect names an entry that exists.
  std::vector<EnemyType> table;
  for (const SpawnRowDef& row : data.stages[static_cast<size_t>(stage - 1)]) {
    table.push_back({kinds.at(row.kind), row.chance, row.start});
  }
  return table;
}

}  // namespace

// One marker per spawn point on the HUD, under the hint cards and the menus.
void BuildSpawnMarkers(StageContext& ctx, GameObject& managers, const std::vector<Ref<GameObject>>& points) {
  // Without a HUD, no SpawnMarkers component is added at all.
  GameObject* hud = ctx.hudCanvas.Get();
  if (hud == nullptr) return;
  GameObject& group = ctx.scene.CreateObject("SpawnMarkers", hud);
  group.AddComponent<RectTransform>().Stretch();
  SpawnMarkers& markers = managers.AddComponent<SpawnMarkers>();
  markers.group = &group;
  markers.spawnPoints = points;
  // Markers are appended in the order of the points, so marker i belongs to spawn point i.
  for (size_t i = 0; i < points.size(); ++i) {
    Image& marker = ui::Sprite(ctx.scene, group, "SpawnMarker", "ui.marker.spawn", {{0.0f, 0.0f}, {}, {44.0f, 44.0f}});
    // A centred pivot makes the marker's position refer to its middle rather than a corner.
    marker.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    markers.markers.emplace_back(marker.GetComponent<RectTransform>());
  }
  // Hiding the group hides every marker under it, so the markers start out unseen.
  group.SetActive(false);
}

// Expects ctx.data and ctx.managers to be set, as both are used unchecked; the HUD canvas and the
// enemy counter may be absent. The victory window is read here, so it has to be in the context
// before this call.
void BuildStageEnemies(StageContext& ctx) {
  layers::ApplyCollisionMatrix(ctx.scene.physics());
  Container(ctx.scene, "Enemies");
  Container(ctx.scene, "DeathFX");
  GameObject& managers = *ctx.managers;
  EnemySpawner& spawner = managers.AddComponent<EnemySpawner>();
  spawner.spawnPoints = SpawnPoints(ctx);
  // Runs after the spawner has its points, so that markers and spawner work from the same list in
  // the same order.
  BuildSpawnMarkers(ctx, managers, spawner.spawnPoints);
  spawner.enemyTypes = SpawnTable(ctx);
  if (GameObject* counter = ctx.enemyCount.Get()) spawner.enemyCount = counter->GetComponent<Text>();
  WaveManager& waves = managers.AddComponent<WaveManager>();
  waves.victoryWindow = ctx.victoryWindow;
}

}  // namespace nk
