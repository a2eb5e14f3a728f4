// The worst night of bench/night/WorstNight.h, timed: each timed iteration is one
// Engine::RunFrame(1/60), with Night::Hold untimed between frames. Reports the frame's median and
// 99th percentile, heap allocations per frame and game seconds simulated per wall-clock second.
// The same read-outs serve the yardsticks: the bare world step of the night's own bodies, a quiet
// day (castle and four producers), and the night with crowds of 50 to 1600 zombies.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/BuildingType.h"
#include "core/RunSaver.h"
#include "enemies/EnemySpawner.h"
#include "night/WorstNight.h"
#include "platform/Audio.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/Time.h"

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

using namespace worst_night;

constexpr int kProducers = 4;
constexpr int kSavedBuildings = 100;  // as a save is budgeted; stage 1's sites take 76
constexpr int kTimedSaves = 2000;

// Runs `between` untimed and then `timed`, which answers how many seconds its own work took, once
// per iteration, and reports the median and 99th percentile, the heap allocations of `timed` and the
// game seconds it simulates per wall-clock second.
template <class Between, class Timed>
void TimeFrames(benchmark::State& state, Between between, Timed timed) {
  std::vector<double> micros;
  micros.reserve(kTimedFrames);
  long allocations = 0;
  double wall = 0.0;
  for (auto _ : state) {
    between();
    const long before = g_allocations.load();
    const double seconds = timed();
    allocations += g_allocations.load() - before;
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

// Seconds `work` takes.
template <class Work>
double SecondsOf(Work work) {
  const auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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
  Stage stage(NK_TEST_ASSETS);
  Night night(stage, zombies);
  const long killsBefore = Night::Kills();
  TimeFrames(state, [&] { night.Hold(); }, [&] { return SecondsOf([&] { stage.engine().RunFrame(kFrame); }); });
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

// Box2D's world step (with the write-back of the bodies it moved) inside the night's own frames: each
// iteration plays frames as BM_WorstNightFrame does until one has taken a step, and reports how long
// that step took, so the step is the very one the frame's figure holds, of the same world.
void BM_WorstNightBareWorldStep(benchmark::State& state) {
  Stage stage(NK_TEST_ASSETS);
  Night night(stage, kZombies);
  const PhysicsWorld& physics = stage.engine().scene().physics();
  const auto upToAStep = [&] {
    const uint64_t before = physics.stepsTaken();
    while (physics.stepsTaken() == before) night.Frame();
  };
  TimeFrames(state, upToAStep, [&] { return physics.lastStepSeconds(); });
}
BENCHMARK(BM_WorstNightBareWorldStep)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// The worst night with crowds of other sizes: how the frame grows with the zombies.
void BM_CrowdFrame(benchmark::State& state) { NightFrames(state, static_cast<size_t>(state.range(0))); }
BENCHMARK(BM_CrowdFrame)
    ->Arg(50)->Arg(100)->Arg(170)->Arg(400)->Arg(800)->Arg(1200)->Arg(1600)
    ->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// A quiet day: the castle, two lumber mills and two crystal mines, with the clock held by day.
void BM_QuietDayFrame(benchmark::State& state) {
  Stage stage(NK_TEST_ASSETS);
  for (int i = 0; i < kProducers; ++i) stage.Place(i % 2 == 0 ? BuildingType::LUMBER : BuildingType::CRYSTAL_MINE);
  Stage::LiftPointer();
  stage.Run("frames 60");
  TimeFrames(
      state,
      [] {
        HoldClock(kDayFrom, kDayUntil);
        Audio::TakeStarted();
      },
      [&] { return SecondsOf([&] { stage.engine().RunFrame(kFrame); }); });
  CountScene(state, stage.engine().scene());
}
BENCHMARK(BM_QuietDayFrame)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

// A daybreak save of the largest base stage 1's sites take (the castle, then towers and barracks
// as on the worst night, up to 100 buildings): every key into the store, whose commit waits for
// the frame's end.
void BM_StageSave(benchmark::State& state) {
  Stage stage(NK_TEST_ASSETS);
  for (int i = 1; i < kSavedBuildings; ++i) stage.Place(Night::KindOf(i));
  Stage::LiftPointer();
  stage.Run("frames 60");
  TimeFrames(state, [] {}, [] { return SecondsOf([] { RunSaver::current->Save(); }); });
  state.counters["buildings"] = static_cast<double>(Stage::Placed().size());
  CountScene(state, stage.engine().scene());
}
BENCHMARK(BM_StageSave)->UseManualTime()->Iterations(kTimedSaves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nk

BENCHMARK_MAIN();
