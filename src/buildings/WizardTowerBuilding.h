#pragma once
// The wizard tower's levels; its figure is the damage of a volley (each beam hurts by a fifth of it).
#include <cstdint>

#include "buildings/BuildingLevelTable.h"
#include "core/MixedPrice.h"

namespace nk {

class WizardTowerBuilding {
 public:
  static const BuildingLevelTable& Table();
  static MixedPrice GetPrice(int32_t level) { return Table().Price(level); }
  static int32_t GetHp(int32_t level) { return Table().Hp(level); }
  static int32_t GetDamage(int32_t level) { return Table().Figure(level); }
};

}  // namespace nk
