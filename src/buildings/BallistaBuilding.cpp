/*
 * Returns a reference to a single compile-time table of seven-level rows, so each call hands out
 * the same object.
 */
#include "buildings/BallistaBuilding.h"

namespace nk {

const BuildingLevelTable& BallistaBuilding::Table() {
  static constexpr BuildingLevelTable kTable{
      {200, 300, 400, 600, 850, 1200, 1800},
      {100, 150, 200, 300, 425, 600, 900},
      {75, 125, 150, 200, 250, 325, 450},
      {12, 20, 30, 42, 56, 68, 86},
      450,
      86,
  };
  return kTable;
}

}  // namespace nk
