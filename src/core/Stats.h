#pragma once
// The statistics of one run, kept by the game controller and shown on the game-over screen.
#include <cstdint>

namespace nk {

struct Stats {
  int32_t zombiesKilled = 0;
  int32_t woodCollected = 0;
  int32_t crystalCollected = 0;
  int32_t essenceCollected = 0;
  int32_t tokensCollected = 0;
  bool operator==(const Stats&) const = default;
};

}  // namespace nk
