#pragma once
// The crystal mine's levels, the lumber mill's mirror: its upgrades cost mostly wood; its figure
// is the crystal of one yield.
#include <cstdint>

#include "buildings/BuildingLevelTable.h"
#include "core/MixedPrice.h"

namespace nk {

class CrystalBuilding {
 public:
  static const BuildingLevelTable& Table();
  static MixedPrice GetPrice(int32_t level) { return Table().Price(level); }
  static int32_t GetHp(int32_t level) { return Table().Hp(level); }
  static int32_t GetProductionAmount(int32_t level) { return Table().Figure(level); }
};

}  // namespace nk
