/*
 * Keeps the cannon tower's level figures in one compile-time table with static storage, so the
 * returned reference stays valid.
 */
#include "buildings/CannonBuilding.h"

namespace nk {

const BuildingLevelTable& CannonBuilding::Table() {
  static constexpr BuildingLevelTable kTable{
      {200, 300, 500, 800, 1200, 2000, 3200},
      {200, 300, 500, 800, 1200, 2000, 3200},
      {100, 150, 200, 275, 350, 480, 600},
      {18, 28, 40, 54, 68, 82, 110},
      600,
      110,
  };
  return kTable;
}

}  // namespace nk
