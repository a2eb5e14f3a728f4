#pragma once
// The cannon tower's levels (wood and crystal prices alike); its figure is the damage of one shot.
#include <cstdint>

#include "buildings/BuildingLevelTable.h"
#include "core/MixedPrice.h"

namespace nk {

class CannonBuilding {
 public:
  static const BuildingLevelTable& Table();
  static MixedPrice GetPrice(int32_t level) { return Table().Price(level); }
  static int32_t GetHp(int32_t level) { return Table().Hp(level); }
  static int32_t GetDamage(int32_t level) { return Table().Figure(level); }
};

}  // namespace nk
