// The bare physics step of a worst night: 170 zombies (dynamic circles) steered towards the castle
// every step, 60 buildings (static boxes) and 40 shots (kinematic sensor circles moved through their
// transforms). Reports microseconds per physics step, median and 99th percentile, and the heap
// allocations per step once the crowd has settled. A second case times the footprint query on a
// 50×50 tile map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {

std::atomic<long> g_allocations{0};
long g_touches = 0;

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

constexpr int kZombies = 170;
constexpr int kBuildings = 60;
constexpr int kShots = 40;
constexpr int kSettleSteps = 250;  // the crowd reaches the buildings and presses on them

// Walks towards the castle at the origin and counts what it touches, as the night's zombies do.
class Steer : public Behaviour<Steer> {
 public:
  void OnPhysicsStep() override {
    const Vec2 to = -transform().position();
    GetComponent<Rigidbody2D>()->SetVelocity(to.Normalized() * 1.5f);
  }
  void OnContactPersist(GameObject&) override { ++g_touches; }
};

// Circles the castle, moved through its transform like a tower's shot.
class Orbit : public Behaviour<Orbit> {
 public:
  explicit Orbit(float phase) : phase_(phase) {}
  void OnPhysicsStep() override {
    phase_ += 0.05f;
    transform().SetPosition(Vec2{std::cos(phase_), std::sin(phase_)} * (4.0f + std::fmod(phase_, 3.0f)));
  }

 private:
  float phase_;
};

void BuildNight(Scene& s) {
  for (int i = 0; i < kBuildings; ++i) {
    GameObject& b = s.CreateObject("building " + std::to_string(i));
    const float angle = static_cast<float>(i) * 6.0f;
    b.transform().SetPosition(math::RightAxis(angle) * (3.0f + static_cast<float>(i % 3) * 2.5f));
    b.AddComponent<Collider2D>().SetBox({2, 2});
  }
  for (int i = 0; i < kZombies; ++i) {
    GameObject& z = s.CreateObject("zombie " + std::to_string(i));
    z.transform().SetPosition(math::RightAxis(static_cast<float>(i) * 360.0f / kZombies) * (18.0f + static_cast<float>(i % 5)));
    z.AddComponent<Rigidbody2D>();
    z.AddComponent<Collider2D>().SetCircle(0.3f);
    z.AddComponent<Steer>();
  }
  for (int i = 0; i < kShots; ++i) {
    GameObject& p = s.CreateObject("shot " + std::to_string(i));
    p.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
    Collider2D& c = p.AddComponent<Collider2D>();
    c.SetCircle(0.15f);
    c.SetSensor(true);
    p.AddComponent<Orbit>(static_cast<float>(i) * 0.7f);
  }
}

// One physics step in the frame loop's order.
void Step(Scene& s) {
  Time::SetInPhysicsStep(true);
  s.physics().PullTransforms();
  s.RunPhysicsHooks();
  s.physics().Advance(Time::fixedDeltaTime());
  s.physics().DispatchContacts();
  Time::SetInPhysicsStep(false);
}

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[index];
}

void BM_PhysicsStepWorstNight(benchmark::State& state) {
  MemoryStore store;
  Engine engine(store);
  engine.RegisterScene(0, BuildNight);
  engine.LoadScene(0);
  Scene& s = engine.scene();
  for (int i = 0; i < kSettleSteps; ++i) Step(s);
  std::vector<double> micros;
  micros.reserve(1 << 16);
  const long allocationsBefore = g_allocations.load();
  g_touches = 0;
  long steps = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Step(s);
    const auto t1 = std::chrono::steady_clock::now();
    if (micros.size() < micros.capacity()) micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    ++steps;
  }
  state.counters["allocs_per_step"] = static_cast<double>(g_allocations.load() - allocationsBefore) / static_cast<double>(steps);
  state.counters["zombie_touches_per_step"] = static_cast<double>(g_touches) / static_cast<double>(steps);
  state.counters["median_us"] = Percentile(micros, 0.5);
  state.counters["p99_us"] = Percentile(micros, 0.99);
}
BENCHMARK(BM_PhysicsStepWorstNight)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The footprint query of a building on a map of 50×50 touching 1×1 tiles.
void BM_FootprintQueryOnTileMap(benchmark::State& state) {
  MemoryStore store;
  Engine engine(store);
  engine.RegisterScene(0, [](Scene& s) {
    GameObject& field = s.CreateObject("Tiles");
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) {
        GameObject& tile = s.CreateObject("tile", &field);
        tile.transform().SetLocalPosition({x + 0.5f, y + 0.5f});
        tile.AddComponent<Collider2D>().SetBox({1, 1});
      }
    }
  });
  engine.LoadScene(0);
  std::vector<Collider2D*> found;
  int i = 0;
  for (auto _ : state) {
    const Vec2 centre{static_cast<float>(1 + i % 48), static_cast<float>(1 + (i / 48) % 48)};
    engine.scene().physics().OverlapCircle(centre, 0.5f, found);
    benchmark::DoNotOptimize(found.data());
    ++i;
  }
}
BENCHMARK(BM_FootprintQueryOnTileMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nk

BENCHMARK_MAIN();
