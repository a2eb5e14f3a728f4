/*
 * Keeps the lumber mill's level figures; the fourth row equals the crystal mine's, so both yield
 * alike.
 */
#include "buildings/LumberBuilding.h"

namespace nk {

const BuildingLevelTable& LumberBuilding::Table() {
  static constexpr BuildingLevelTable kTable{
      {20, 60, 150, 300, 540, 900, 1500},
      {100, 250, 500, 1000, 1800, 3000, 5000},
      {80, 110, 150, 200, 250, 300, 350},
      {5, 8, 15, 25, 35, 45, 60},
      350,
      80,
  };
  return kTable;
}

}  // namespace nk
