#include "night/WorstNight.h"

#include <algorithm>

#include "app/SimGame.h"
#include "buildings/Building.h"
#include "buildings/Bullet.h"
#include "buildings/PlayerNPC.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/SpawnBuilding.h"
#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "frontend/MenuManager.h"
#include "hero/PlayerHp.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "progression/Tutorial.h"
#include "scenes/StageScene.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace nk::worst_night {
namespace {

constexpr int kTowers = 40;
constexpr int kBarracks = 8;
// 3 × 54 + 10 is past the cap, so night 54 is an ordinary night of the largest wave.
constexpr int kNight = 54;
// Long enough for the squads to fill (one soldier every 30 s) before night falls.
constexpr int kSquadSeconds = 100;
// Enough for the first zombies to reach the base and the towers to be firing at once.
constexpr int kFightSeconds = 40;
constexpr float kNightFrom = 200.0f, kNightUntil = 320.0f;
constexpr int kSamplingFrames = 30;  // how often the shots and the engaged towers are counted

// Building sites three cells apart around the castle, nearest first, so every 2×2 footprint
// keeps a free lane around it.
std::vector<Vec2> Sites() {
  std::vector<Vec2> sites;
  for (int y = -15; y <= 15; y += 3) {
    for (int x = -21; x <= 21; x += 3) {
      if (x != 0 || y != 0) sites.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  }
  std::stable_sort(sites.begin(), sites.end(), [](Vec2 a, Vec2 b) { return a.Length() < b.Length(); });
  return sites;
}

}  // namespace

void HoldClock(float from, float until) {
  DayNightManager& clock = *DayNightManager::_instance;
  if (clock.time > until) clock.time = from;
}

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

Stage::Stage(const std::string& assets)
    : engine_(store_), runner_(engine_, out_), reports_(runner_), assets_(assets), sites_(Sites()) {
  Log::SetQuiet(true);
  Input::Reset();
  Tile::selectedTiles.clear();
  Tile::highlightedTiles.clear();
  store_.SetInt(Tutorial::kDoneKey, 1);
  MenuManager::stageNumber = 1;
  AddGameCommands(runner_, reports_);
  engine_.RegisterScene(1, [this](Scene& s) { BuildStageScene(s, 1, assets_.c_str()); });
  engine_.LoadScene(1);
  Run("frames 2");
  Run("build CASTLE 0.5 0.5");
  Run("give wood 100000000");
  Run("give crystal 100000000");
}

void Stage::Run(const std::string& command) {
  runner_.Execute(command, 0);
  out_.str("");
}

void Stage::Place(BuildingType kind) {
  while (nextSite_ < sites_.size()) {
    const Vec2 at = sites_[nextSite_++];
    const size_t before = Placed().size();
    Run("build " + std::string(ToString(kind)) + " " + std::to_string(static_cast<int>(at.x)) + " " +
        std::to_string(static_cast<int>(at.y)));
    if (Placed().size() > before) return;
  }
}

void Stage::LiftPointer() { Input::Reset(); }

const std::vector<Ref<Building>>& Stage::Placed() { return GameManager::_instance->allPlacedBuildings; }

Night::Night(Stage& stage, size_t zombies) : stage_(stage), zombies_(zombies) {
  for (int i = 0; i < kTowers + kBarracks; ++i) stage.Place(KindOf(i));
  Stage::LiftPointer();
  stage.Run("wait " + std::to_string(kSquadSeconds));
  stage.Run("set day " + std::to_string(kNight));
  stage.Run("until night");
  // The wave's own releases end here (its bound is read before each one); Refill takes over.
  EnemySpawner& spawner = *EnemySpawner::_instance;
  spawner.enemiesToSpawn = static_cast<int32_t>(spawner.enemies.size()) + spawner.destroyedEnemies;
  for (int i = 0; i < kFightSeconds * 60; ++i) Frame();
}

void Night::Hold() {
  HoldClock(kNightFrom, kNightUntil);
  Heal();
  Refill();
  KeepShotsFlying();
  Audio::TakeStarted();  // drained as the sim's `state` does
  if (++frames_ % kSamplingFrames == 0) Sample();
}

void Night::Frame() {
  Hold();
  stage_.engine().RunFrame(kFrame);
}

int Night::Towers() {
  int n = 0;
  for (const Ref<Building>& ref : Stage::Placed()) n += IsTower(ref.Get()->type) ? 1 : 0;
  return n;
}

int Night::Soldiers() {
  int n = 0;
  for (const SpawnBuilding* b : Barracks()) n += static_cast<int>(b->soldiers.size());
  return n;
}

long Night::Kills() { return EnemySpawner::_instance->destroyedEnemies; }

// Towers in turn, with a barracks as every sixth building: 40 towers and 8 barracks.
BuildingType Night::KindOf(int i) {
  static constexpr BuildingType kTowerKinds[] = {BuildingType::BALLISTA_TOWER, BuildingType::CANNON_TOWER,
                                                 BuildingType::WIZARD_TOWER};
  return i % 6 == 5 ? BuildingType::BARRACK : kTowerKinds[(i - i / 6) % 3];
}

double Night::PerSample(long total) const {
  return samples_ > 0 ? static_cast<double>(total) / static_cast<double>(samples_) : 0.0;
}

bool Night::IsTower(BuildingType t) {
  return t == BuildingType::BALLISTA_TOWER || t == BuildingType::CANNON_TOWER || t == BuildingType::WIZARD_TOWER;
}

std::vector<SpawnBuilding*> Night::Barracks() {
  std::vector<SpawnBuilding*> found;
  for (const Ref<Building>& ref : Stage::Placed()) {
    if (SpawnBuilding* b = ref.Get()->GetComponent<SpawnBuilding>()) found.push_back(b);
  }
  return found;
}

void Night::Heal() {
  for (const Ref<Building>& ref : Stage::Placed()) ref.Get()->health = ref.Get()->maxHealth;
  PlayerHp::_instance->hp = PlayerHp::_instance->maxHp;
  for (const SpawnBuilding* b : Barracks()) {
    for (const Ref<GameObject>& soldier : b->soldiers) {
      PlayerNPC* npc = soldier.Get() != nullptr ? soldier.Get()->GetComponent<PlayerNPC>() : nullptr;
      if (npc != nullptr) npc->hp = npc->maxHp;
    }
  }
}

// Releases zombies of the ordinary kinds at the spawn points in turn, as the wave does, until
// the crowd is whole.
void Night::Refill() {
  EnemySpawner& spawner = *EnemySpawner::_instance;
  Scene& scene = stage_.engine().scene();
  while (spawner.enemies.size() < zombies_) {
    const auto row = static_cast<size_t>(released_ % EnemySpawner::kOrdinaryRows);
    GameObject& point = *spawner.spawnPoints[static_cast<size_t>(released_) % spawner.spawnPoints.size()].Get();
    GameObject* zombie = scene.InstantiateUnder(*spawner.enemyTypes[row].template_, point);
    Enemy* enemy = zombie->GetComponent<Enemy>();
    enemy->hp = static_cast<float>(EnemySpawner::GetHp(kNight, enemy->hpMultiplier));
    zombie->transform().SetParent(spawner.enemiesParent.Get(), true);
    spawner.enemies.push_back(enemy);
    ++released_;
  }
}

int Night::ShotsInFlight() const {
  int n = 0;
  for (const Rigidbody2D* body : stage_.engine().scene().physics().bodies()) {
    const GameObject& object = body->gameObject();
    if (!object.destroyed() && object.activeInHierarchy() && object.GetComponent<Bullet>() != nullptr) ++n;
  }
  return n;
}

// The towers that have a target take turns firing one more shot at it until 100 fly.
void Night::KeepShotsFlying() {
  std::vector<ShooterBuilding*> aiming;
  for (const Ref<Building>& ref : Stage::Placed()) {
    ShooterBuilding* tower = ref.Get()->GetComponent<ShooterBuilding>();
    if (tower != nullptr && tower->bulletTemplate && tower->target) aiming.push_back(tower);
  }
  if (aiming.empty()) return;
  for (int n = ShotsInFlight(); n < static_cast<int>(kShotsInFlight); ++n) {
    aiming[static_cast<size_t>(nextShooter_++) % aiming.size()]->Shoot();
  }
}

void Night::Sample() {
  shots_ += ShotsInFlight();
  for (const Ref<Building>& ref : Stage::Placed()) {
    if (const ShooterBuilding* tower = ref.Get()->GetComponent<ShooterBuilding>()) engaged_ += InRange(*tower) ? 1 : 0;
  }
  ++samples_;
}

bool Night::InRange(const ShooterBuilding& tower) {
  const Vec2 at = tower.transform().position();
  const auto& zombies = EnemySpawner::_instance->enemies;
  return std::any_of(zombies.begin(), zombies.end(), [&](const Ref<Enemy>& z) {
    return Vec2::Distance(at, z.Get()->transform().position()) <= tower.rangeRadius;
  });
}

}  // namespace nk::worst_night
