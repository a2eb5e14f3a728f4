#pragma once
// The ballista tower's levels: its upgrade prices, health and the damage of one bolt.
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class BallistaBuilding : public KindLevels<BuildingType::BALLISTA_TOWER> {
 public:
  static int32_t GetDamage(int32_t level) { return Figure(level); }
};

}  // namespace nk
