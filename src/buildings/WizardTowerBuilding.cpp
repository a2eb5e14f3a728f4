/*
 * Supplies the wizard tower's seven levels of prices, health and beam damage; any other level
 * reads 380 health and 78 damage.
 */
#include "buildings/WizardTowerBuilding.h"

namespace nk {

const BuildingLevelTable& WizardTowerBuilding::Table() {
  static constexpr BuildingLevelTable kTable{
      {50, 120, 200, 300, 500, 800, 1200},
      {300, 450, 700, 1100, 1700, 2400, 3500},
      {70, 100, 135, 170, 200, 250, 380},
      {9, 17, 28, 38, 52, 66, 78},
      380,
      78,
  };
  return kTable;
}

}  // namespace nk
