#pragma once
// The ballista tower's levels; its figure is the damage of one bolt.
#include <cstdint>

#include "buildings/BuildingLevelTable.h"
#include "core/MixedPrice.h"

namespace nk {

class BallistaBuilding {
 public:
  static const BuildingLevelTable& Table();
  static MixedPrice GetPrice(int32_t level) { return Table().Price(level); }
  static int32_t GetHp(int32_t level) { return Table().Hp(level); }
  static int32_t GetDamage(int32_t level) { return Table().Figure(level); }
};

}  // namespace nk
