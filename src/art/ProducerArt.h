#pragma once
// The two producers (2x2 each): the lumber mill, a shed with a saw and a growing log pile, and
// the crystal mine, a rocky mound with a shaft whose crystals multiply and start to glow.
#include "art/BuildingLook.h"

namespace nk::art {

void DrawLumberMill(Canvas& c, const Lot& lot, const BuildingLook& look);
void DrawCrystalMine(Canvas& c, const Lot& lot, const BuildingLook& look);

}  // namespace nk::art
