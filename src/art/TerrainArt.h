#pragma once
// Ground tiles, one 64x64 sprite per terrain and variant (terrain.<TileType>.0 .. .3). Each tile's
// base colour is flat edge to edge so neighbours meet without seams; the variation is detail kept
// inside the tile (tufts, pebbles, cracks, ripples).
#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kTerrainVariants = 4;

void AddTerrainSprites(SpriteCatalog& catalog);

}  // namespace nk::art
