/*
 * Keeps the crystal mine's level figures; the first two rows are the lumber mill's, swapped.
 */
#include "buildings/CrystalBuilding.h"

namespace nk {

const BuildingLevelTable& CrystalBuilding::Table() {
  static constexpr BuildingLevelTable kTable{
      {100, 250, 500, 1000, 1800, 3000, 5000},
      {20, 60, 150, 300, 540, 900, 1500},
      {100, 150, 200, 225, 275, 325, 400},
      {5, 8, 15, 25, 35, 45, 60},
      400,
      80,
  };
  return kTable;
}

}  // namespace nk
