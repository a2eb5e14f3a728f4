#pragma once
// The hero, seen from above and facing right (+x, where the bow points): a day look in a green
// tunic and a night look in a dark hooded cloak with a lantern, each standing (hero.<day|night>.stand)
// and walking in four frames (hero.<day|night>.walk.0 .. .3). Pivot: the sprite centre.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddHeroSprites(SpriteCatalog& catalog);

}  // namespace nk::art
