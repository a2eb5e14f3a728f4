// Times the worst night's frame the same way in a native build and in the browser: 3600 timed
// Engine::RunFrame(1/60) calls with Night::Hold untimed between them, then one JSON line with the
// frame's median and 99th percentile and what the night held. scripts/web/worst-night.sh runs both
// builds and sets their lines side by side.
#include <chrono>
#include <cstdio>
#include <vector>

#include "enemies/EnemySpawner.h"
#include "night/WorstNight.h"

#ifdef __EMSCRIPTEN__
constexpr const char* kBuild = "browser";
#else
constexpr const char* kBuild = "native";
#endif

int main() {
  using namespace nk::worst_night;
  Stage stage(NK_TEST_ASSETS);
  Night night(stage, kZombies);
  std::vector<double> micros;
  micros.reserve(kTimedFrames);
  for (int i = 0; i < kTimedFrames; ++i) {
    night.Hold();
    const auto t0 = std::chrono::steady_clock::now();
    stage.engine().RunFrame(kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::printf(
      "{\"build\":\"%s\",\"frames\":%d,\"median_us\":%.1f,\"p99_us\":%.1f,\"zombies\":%zu,\"towers\":%d,"
      "\"soldiers\":%d,\"shots_in_flight\":%.1f}\n",
      kBuild, kTimedFrames, Percentile(micros, 0.5), Percentile(micros, 0.99),
      nk::EnemySpawner::_instance->enemies.size(), Night::Towers(), Night::Soldiers(), night.MeanShots());
  return 0;
}
