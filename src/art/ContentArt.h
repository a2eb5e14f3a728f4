#pragma once
// What stands on a tile: trees, stones and gems (content.<TileSpecific>.<variant>). Sprites are
// 64x88: the bottom 64x64 is the tile and the top 24 rows let a crown rise above it; the pivot is
// the tile centre.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddContentSprites(SpriteCatalog& catalog);

}  // namespace nk::art
