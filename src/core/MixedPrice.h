#pragma once
// A price in wood and crystal at once (buildings and their upgrades).
#include <cstdint>

namespace nk {

struct MixedPrice {
  int32_t woodPrice = 0;
  int32_t crystalPrice = 0;
  bool operator==(const MixedPrice&) const = default;
};

}  // namespace nk
