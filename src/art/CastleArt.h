#pragma once
// The castle (3x3): a timber fort at level 1 that becomes a walled stone keep with towers and, at
// the top, a white-and-gold palace.
#include "art/BuildingLook.h"

namespace nk::art {

void DrawCastle(Canvas& c, const Lot& lot, const BuildingLook& look);

}  // namespace nk::art
