#pragma once
// The seven levels of one upgradable building kind: the price of each upgrade, the health and
// the kind's main figure (production, tower damage or soldier damage). A level outside 1..7
// reads the fallback column: no price, and the fixed health and figure given with the table.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/MixedPrice.h"

namespace nk {

struct BuildingLevelTable {
  static constexpr int32_t kMaxLevel = 7;

  std::array<int32_t, kMaxLevel> woodPrice{};
  std::array<int32_t, kMaxLevel> crystalPrice{};
  std::array<int32_t, kMaxLevel> hp{};
  std::array<int32_t, kMaxLevel> figure{};
  int32_t hpFallback = 0;
  int32_t figureFallback = 0;

  static constexpr bool InRange(int32_t level) { return level >= 1 && level <= kMaxLevel; }
  static constexpr std::size_t Index(int32_t level) { return static_cast<std::size_t>(level - 1); }

  // The price of raising a building from `level` to `level + 1`.
  constexpr MixedPrice Price(int32_t level) const {
    if (!InRange(level)) return {};
    return {woodPrice[Index(level)], crystalPrice[Index(level)]};
  }
  constexpr int32_t Hp(int32_t level) const { return InRange(level) ? hp[Index(level)] : hpFallback; }
  constexpr int32_t Figure(int32_t level) const { return InRange(level) ? figure[Index(level)] : figureFallback; }
};

}  // namespace nk
