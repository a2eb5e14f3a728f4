#pragma once
// 
#include <cstdint>

#include "buildings/KindLevels.h"

namespace nk {

class CrystalBuilding : public KindLevels<BuildingType::CRYSTAL_MINE> {
 public:
  static int32_t GetProductionAmount(int32_t level) { return Figure(level); }
};

}  // namespace nk
