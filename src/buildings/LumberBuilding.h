#pragma once
// The lumber mill's levels. Its upgrades cost mostly crystal; its figure is the wood of one yield.
#include <cstdint>

#include "buildings/BuildingLevelTable.h"
#include "core/MixedPrice.h"

namespace nk {

class LumberBuilding {
 public:
  static const BuildingLevelTable& Table();
  static MixedPrice GetPrice(int32_t level) { return Table().Price(level); }
  static int32_t GetHp(int32_t level) { return Table().Hp(level); }
  static int32_t GetProductionAmount(int32_t level) { return Table().Figure(level); }
};

}  // namespace nk
