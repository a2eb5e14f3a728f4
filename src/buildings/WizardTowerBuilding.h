#pragma once
// The wizard tower's levels: its upgrade prices, health and the damage of its beam.
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class WizardTowerBuilding : public KindLevels<BuildingType::WIZARD_TOWER> {
 public:
  static int32_t GetDamage(int32_t level) { return Figure(level); }
};

}  // namespace nk
