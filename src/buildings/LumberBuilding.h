#pragma once
// The lumber mill's levels: its upgrade prices, health and the wood of one yield.
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class LumberBuilding : public KindLevels<BuildingType::LUMBER> {
 public:
  static int32_t GetProductionAmount(int32_t level) { return Figure(level); }
};

}  // namespace nk
