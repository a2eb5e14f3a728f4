// The frame loop's own cost: 10 000 objects with one per-frame step each and 1 000 routines waiting
// on scaled time. Reports nanoseconds per object per frame and the allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace {

// Counts calls to the replaced global operator new in one process-wide counter, which the
// benchmark reads before and after its timed frames. Scene loading, routine starts and a warm-up
// come first, so their allocations stay out of the per-frame figure.
std::atomic<long> g_allocations{0};

class Spinner : public nk::Behaviour<Spinner> {
 public:
  float angle = 0.0f;
  void OnFrame() override { angle += 1.0f; }
};

class Waiter : public nk::Behaviour<Waiter> {
 public:
  int wakes = 0;
  nk::Routine Wait() {
    for (;;) {
      co_await nk::WaitSeconds{0.5f};
      ++wakes;
    }
  }
};

constexpr int kObjects = 10000;
constexpr int kRoutines = 1000;

void BM_FrameLoop(benchmark::State& state) {
  nk::MemoryStore store;
  nk::Engine engine(store);
  engine.RegisterScene(0, [](nk::Scene& s) {
    for (int i = 0; i < kObjects; ++i) s.CreateObject("spinner").AddComponent<Spinner>();
  });
  engine.LoadScene(0);
  Waiter& waiter = engine.scene().CreateObject("waiter").AddComponent<Waiter>();
  for (int i = 0; i < kRoutines; ++i) waiter.StartRoutine(waiter.Wait());
  // 120 frames of 1/60 s make 2 s of game time, about four 0.5 s waits per routine.
  for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);  // reach the steady state

  const long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    engine.RunFrame(1.0f / 60.0f);
    ++frames;
  }
  // The inverted rate is elapsed seconds per object: a 1 ms frame over 10 000 objects gives 1e-7
  // s, or 100 ns.
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(frames * kObjects), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhaustion here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
