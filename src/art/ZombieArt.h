#pragma once
// Zombies, seen from the side and facing right (+x), each with a four-frame walk
// (zombie.<kind>.walk.0 .. .3): the walker, the lean runner, the heavy brute, the horned big boss
// and the baby boss, who waddles and rocks instead of striding. Pivot: the sprite centre.
#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kWalkFrames = 4;

void AddZombieSprites(SpriteCatalog& catalog);

}  // namespace nk::art
