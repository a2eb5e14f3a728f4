#pragma once
// The cannon tower's levels: its upgrade prices, health and the damage of one ball.
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class CannonBuilding : public KindLevels<BuildingType::CANNON_TOWER> {
 public:
  static int32_t GetDamage(int32_t level) { return Figure(level); }
};

}  // namespace nk
