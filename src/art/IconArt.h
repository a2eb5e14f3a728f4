#pragma once
// Currency icons, 48x48: icon.wood, icon.crystal, icon.essence, icon.token and icon.token.badge
// (the token shop's shield). They reuse the map's motifs so a crystal on the counter is the
// crystal on the map.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddIconSprites(SpriteCatalog& catalog);

}  // namespace nk::art
