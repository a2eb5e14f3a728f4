#pragma once
// The great hall (3x3): a long timber hall under a heavy roof that gains a stone portico, pillars,
// a dome and finally a golden dome.
#include "art/BuildingLook.h"

namespace nk::art {

void DrawGreatHall(Canvas& c, const Lot& lot, const BuildingLook& look);

}  // namespace nk::art
