#pragma once
// The barracks (2x2): a striped tent with a weapon rack at level 1, then a hall that gains a
// training dummy, shields, a watchtower and a gilded crest.
#include "art/BuildingLook.h"

namespace nk::art {

void DrawBarrack(Canvas& c, const Lot& lot, const BuildingLook& look);

}  // namespace nk::art
