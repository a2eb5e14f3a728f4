// What a stage save costs in the key-value store: 60 writes (building lines and counters)
// committed as the one transaction of a frame, against the same writes committed one by one,
// and against a save followed by Flush, which syncs to the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/StoreOpener.h"

namespace {

constexpr int kWritesPerSave = 60;

class ScratchStore {
 public:
  ScratchStore() {
    char pattern[] = "/tmp/nk-store-bench-XXXXXX";
    folder_ = mkdtemp(pattern);
    store_ = nk::StoreOpener::Open(folder_);
  }
  ~ScratchStore() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  nk::KeyValueStore& store() { return *store_; }

 private:
  std::string folder_;
  std::unique_ptr<nk::KeyValueStore> store_;
};

// Half building lines, half integers, as a stage save writes them; `round` changes every value.
template <class AfterEachWrite>
void WriteSave(nk::KeyValueStore& store, int round, AfterEachWrite afterEachWrite) {
  for (int i = 0; i < kWritesPerSave / 2; ++i) {
    store.SetString("BUILDING" + std::to_string(i),
                    "3;" + std::to_string(i) + ";" + std::to_string(round % 7) + ";12.5;-4");
    afterEachWrite();
    store.SetInt("COUNTER" + std::to_string(i), round + i);
    afterEachWrite();
  }
}

void BM_SaveInOneFrameTransaction(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) {
    WriteSave(scratch.store(), ++round, [] {});
    scratch.store().EndFrame();
  }
}
BENCHMARK(BM_SaveInOneFrameTransaction)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SaveWithEachWriteCommittedAlone(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) WriteSave(scratch.store(), ++round, [&] { scratch.store().EndFrame(); });
}
BENCHMARK(BM_SaveWithEachWriteCommittedAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_SaveThenFlush(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) {
    WriteSave(scratch.store(), ++round, [] {});
    scratch.store().Flush();
  }
}
BENCHMARK(BM_SaveThenFlush)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
