#pragma once
// The turning parts of the towers, seen from above and pointing up (-y in the sprite): the
// ballista's crossbow, the cannon's barrel and the wizard's orb. They turn about the sprite centre.
#include "art/BuildingLook.h"
#include "art/TowerArt.h"

namespace nk::art {

inline constexpr int kMuzzleSize = 96;

void DrawTowerMuzzle(Canvas& c, TowerKind kind, const BuildingLook& look);

}  // namespace nk::art
