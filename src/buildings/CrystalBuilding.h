#pragma once
// The crystal mine's levels: its upgrade prices, health and the crystal of one yield.
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class CrystalBuilding : public KindLevels<BuildingType::CRYSTAL_MINE> {
 public:
  static int32_t GetProductionAmount(int32_t level) { return Figure(level); }
};

}  // namespace nk
