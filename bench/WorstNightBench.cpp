// The worst night on stage 1, set up through the sim commands as a player would: the castle, 40
// towers (ballista, cannon and wizard in turn) and 8 barracks with full squads around it, 170
// zombies walking in from the map's spawn points on night 54 and 100 shots in flight. Each timed
// iteration is one Engine::RunFrame(1/60). Between frames, untimed, the base, the hero and the
// squads are healed, the clock is held at night, fresh zombies replace the killed ones and the
// towers that have a target fire extra shots until 100 fly, so the fight goes on at full strength.
// Reports the frame's median and 99th percentile, heap allocations per frame and game seconds
// simulated per wall-clock second. The same read-outs serve the yardsticks: the bare world step of
// the night's own bodies, a quiet day (castle and four producers), and the night with crowds of
// 50 to 1600 zombies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "buildings/Building.h"
#include "buildings/Bullet.h"
#include "buildings/PlayerNPC.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/SpawnBuilding.h"
#include "core/BuildingType.h"
#include "core/GameManager.h"
#include "core/RunSaver.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "frontend/MenuManager.h"
#include "hero/PlayerHp.h"
#include "platform/Audio.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/Tutorial.h"
#include "scenes/StageScene.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counts heap allocations. The standard library's operator delete releases with std::free, which
// pairs with this malloc; kept out of line so the compiler does not pair them itself and complain.
[[gnu::noinline]] void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

namespace nk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTowers = 40;
constexpr int kBarracks = 8;
constexpr size_t kZombies = 170;
constexpr size_t kShotsInFlight = 100;
constexpr int kProducers = 4;
constexpr int kSavedBuildings = 100;  // as a save is budgeted; stage 1's sites take 76
constexpr int kTimedSaves = 2000;
// 3 × 54 + 10 is past the cap, so night 54 is an ordinary night of the largest wave.
constexpr int kNight = 54;
// Long enough for the squads to fill (one soldier every 30 s) before night falls.
constexpr int kSquadSeconds = 100;
// Enough for the first zombies to reach the base and the towers to be firing at once.
constexpr int kFightSeconds = 40;
// The clock is sent back to the first time once it passes the second, far from dusk and dawn.
constexpr float kNightFrom = 200.0f, kNightUntil = 320.0f;
constexpr float kDayFrom = 20.0f, kDayUntil = 150.0f;
constexpr int kTimedFrames = 3600;  // one minute of game time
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

void HoldClock(float from, float until) {
  DayNightManager& clock = *DayNightManager::_instance;
  if (clock.time > until) clock.time = from;
}

// Stage 1 with a castle, a full purse and the sim commands that drive it.
class Stage {
 public:
  Stage() : engine_(store_), runner_(engine_, out_), reports_(runner_), sites_(Sites()) {
    Log::SetQuiet(true);
    Input::Reset();
    Tile::selectedTiles.clear();
    Tile::highlightedTiles.clear();
    store_.SetInt(Tutorial::kDoneKey, 1);
    MenuManager::stageNumber = 1;
    AddGameCommands(runner_, reports_);
    engine_.RegisterScene(1, [](Scene& s) { BuildStageScene(s, 1, NK_TEST_ASSETS); });
    engine_.LoadScene(1);
    Run("frames 2");
    Run("build CASTLE 0.5 0.5");
    Run("give wood 100000000");
    Run("give crystal 100000000");
  }

  void Run(const std::string& command) {
    runner_.Execute(command, 0);
    out_.str("");
  }
  // Places `kind` on the next site where it can stand (the counters show what stood).
  void Place(BuildingType kind) {
    while (nextSite_ < sites_.size()) {
      const Vec2 at = sites_[nextSite_++];
      const size_t before = Placed().size();
      Run("build " + std::string(ToString(kind)) + " " + std::to_string(static_cast<int>(at.x)) + " " +
          std::to_string(static_cast<int>(at.y)));
      if (Placed().size() > before) return;
    }
  }
  // The taps that built the base leave a mouse hovering over the map, which a phone does not have.
  static void LiftPointer() { Input::Reset(); }
  static const std::vector<Ref<Building>>& Placed() { return GameManager::_instance->allPlacedBuildings; }
  Engine& engine() { return engine_; }

 private:
  MemoryStore store_;
  Engine engine_;
  std::ostringstream out_;
  SimRunner runner_;
  SimReports reports_;
  std::vector<Vec2> sites_;
  size_t nextSite_ = 0;
};

// The base of the worst night, and what keeps its fight going between frames.
class Night {
 public:
  Night(Stage& stage, size_t zombies) : stage_(stage), zombies_(zombies) {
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

  // Everything untimed that keeps the night at full strength before the next frame.
  void Hold() {
    HoldClock(kNightFrom, kNightUntil);
    Heal();
    Refill();
    KeepShotsFlying();
    Audio::TakeStarted();  // drained as the sim's `state` does
    if (++frames_ % kSamplingFrames == 0) Sample();
  }
  void Frame() {
    Hold();
    stage_.engine().RunFrame(kFrame);
  }

  static int Towers() {
    int n = 0;
    for (const Ref<Building>& ref : Stage::Placed()) n += IsTower(ref.Get()->type) ? 1 : 0;
    return n;
  }
  static int Soldiers() {
    int n = 0;
    for (const SpawnBuilding* b : Barracks()) n += static_cast<int>(b->soldiers.size());
    return n;
  }
  static long Kills() { return EnemySpawner::_instance->destroyedEnemies; }
  double MeanShots() const { return PerSample(shots_); }
  double MeanTowersInRange() const { return PerSample(engaged_); }

  // Towers in turn, with a barracks as every sixth building: 40 towers and 8 barracks.
  static BuildingType KindOf(int i) {
    static constexpr BuildingType kTowerKinds[] = {BuildingType::BALLISTA_TOWER, BuildingType::CANNON_TOWER,
                                                   BuildingType::WIZARD_TOWER};
    return i % 6 == 5 ? BuildingType::BARRACK : kTowerKinds[(i - i / 6) % 3];
  }

 private:

  double PerSample(long total) const {
    return samples_ > 0 ? static_cast<double>(total) / static_cast<double>(samples_) : 0.0;
  }

  static bool IsTower(BuildingType t) {
    return t == BuildingType::BALLISTA_TOWER || t == BuildingType::CANNON_TOWER || t == BuildingType::WIZARD_TOWER;
  }

  static std::vector<SpawnBuilding*> Barracks() {
    std::vector<SpawnBuilding*> found;
    for (const Ref<Building>& ref : Stage::Placed()) {
      if (SpawnBuilding* b = ref.Get()->GetComponent<SpawnBuilding>()) found.push_back(b);
    }
    return found;
  }

  static void Heal() {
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
  // 170 are alive.
  void Refill() {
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

  int ShotsInFlight() const {
    int n = 0;
    for (const auto& object : stage_.engine().scene().objects()) {
      if (!object->destroyed() && object->activeInHierarchy() && object->GetComponent<Bullet>() != nullptr) ++n;
    }
    return n;
  }

  // The towers that have a target take turns firing one more shot at it until 100 fly.
  void KeepShotsFlying() {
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

  void Sample() {
    shots_ += ShotsInFlight();
    for (const Ref<Building>& ref : Stage::Placed()) {
      if (const ShooterBuilding* tower = ref.Get()->GetComponent<ShooterBuilding>()) engaged_ += InRange(*tower) ? 1 : 0;
    }
    ++samples_;
  }

  static bool InRange(const ShooterBuilding& tower) {
    const Vec2 at = tower.transform().position();
    const auto& zombies = EnemySpawner::_instance->enemies;
    return std::any_of(zombies.begin(), zombies.end(), [&](const Ref<Enemy>& z) {
      return Vec2::Distance(at, z.Get()->transform().position()) <= tower.rangeRadius;
    });
  }

  Stage& stage_;
  size_t zombies_;
  long released_ = 0;
  long nextShooter_ = 0;
  long frames_ = 0;
  long shots_ = 0;
  long engaged_ = 0;
  long samples_ = 0;
};

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// Times `timed` once per iteration after the untimed `between`, and reports its median and 99th
// percentile, its heap allocations and the game seconds it simulates per wall-clock second.
template <class Between, class Timed>
void TimeFrames(benchmark::State& state, Between between, Timed timed) {
  std::vector<double> micros;
  micros.reserve(kTimedFrames);
  long allocations = 0;
  double wall = 0.0;
  for (auto _ : state) {
    between();
    const long before = g_allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    timed();
    const auto t1 = std::chrono::steady_clock::now();
    allocations += g_allocations.load() - before;
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    wall += seconds;
    micros.push_back(seconds * 1e6);
  }
  const auto frames = static_cast<double>(micros.size());
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["game_s_per_wall_s"] = frames * kFrame / wall;
}

// The scene's size: every frame visits each object, every physics step each collider's body.
void CountScene(benchmark::State& state, const Scene& scene) {
  int objects = 0;
  int colliders = 0;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    ++objects;
    colliders += object->GetComponent<Collider2D>() != nullptr ? 1 : 0;
  }
  state.counters["objects"] = objects;
  state.counters["colliders"] = colliders;
}

void NightFrames(benchmark::State& state, size_t zombies) {
  Stage stage;
  Night night(stage, zombies);
  const long killsBefore = Night::Kills();
  TimeFrames(state, [&] { night.Hold(); }, [&] { stage.engine().RunFrame(kFrame); });
  state.counters["towers"] = Night::Towers();
  state.counters["soldiers"] = Night::Soldiers();
  state.counters["zombies"] = static_cast<double>(EnemySpawner::_instance->enemies.size());
  state.counters["shots_in_flight"] = night.MeanShots();
  state.counters["towers_in_range"] = night.MeanTowersInRange();
  state.counters["kills_per_game_s"] = static_cast<double>(Night::Kills() - killsBefore) / (kTimedFrames * kFrame);
  CountScene(state, stage.engine().scene());
}

void BM_WorstNightFrame(benchmark::State& state) { NightFrames(state, kZombies); }
BENCHMARK(BM_WorstNightFrame)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// Box2D's world step alone (with the write-back of the bodies it moved), on the night's own bodies:
// each iteration plays a whole frame and the physics stage up to the step untimed, then times the
// step; the contacts it found are delivered, untimed, before the next frame.
void BM_WorstNightBareWorldStep(benchmark::State& state) {
  Stage stage;
  Night night(stage, kZombies);
  Scene& scene = stage.engine().scene();
  bool stepped = false;
  const auto upToTheStep = [&] {
    if (stepped) {
      scene.physics().DispatchContacts();
      Time::SetInPhysicsStep(false);
    }
    night.Frame();
    Time::SetInPhysicsStep(true);
    scene.physics().PullTransforms();
    scene.RunPhysicsHooks();
    stepped = true;
  };
  TimeFrames(state, upToTheStep, [&] { scene.physics().Advance(Time::fixedDeltaTime()); });
  scene.physics().DispatchContacts();
  Time::SetInPhysicsStep(false);
}
BENCHMARK(BM_WorstNightBareWorldStep)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The worst night with crowds of other sizes: how the frame grows with the zombies.
void BM_CrowdFrame(benchmark::State& state) { NightFrames(state, static_cast<size_t>(state.range(0))); }
BENCHMARK(BM_CrowdFrame)
    ->Arg(50)->Arg(100)->Arg(170)->Arg(400)->Arg(800)->Arg(1200)->Arg(1600)
    ->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// A quiet day: the castle, two lumber mills and two crystal mines, with the clock held by day.
void BM_QuietDayFrame(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < kProducers; ++i) stage.Place(i % 2 == 0 ? BuildingType::LUMBER : BuildingType::CRYSTAL_MINE);
  Stage::LiftPointer();
  stage.Run("frames 60");
  TimeFrames(
      state,
      [] {
        HoldClock(kDayFrom, kDayUntil);
        Audio::TakeStarted();
      },
      [&] { stage.engine().RunFrame(kFrame); });
  CountScene(state, stage.engine().scene());
}
BENCHMARK(BM_QuietDayFrame)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// A daybreak save of the largest base stage 1's sites take (the castle, then towers and barracks
// as on the worst night, up to 100 buildings): every key into the store, whose commit waits for
// the frame's end.
void BM_StageSave(benchmark::State& state) {
  Stage stage;
  for (int i = 1; i < kSavedBuildings; ++i) stage.Place(Night::KindOf(i));
  Stage::LiftPointer();
  stage.Run("frames 60");
  TimeFrames(state, [] {}, [] { RunSaver::current->Save(); });
  state.counters["buildings"] = static_cast<double>(Stage::Placed().size());
  CountScene(state, stage.engine().scene());
}
BENCHMARK(BM_StageSave)->UseManualTime()->Iterations(kTimedSaves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nk

BENCHMARK_MAIN();
