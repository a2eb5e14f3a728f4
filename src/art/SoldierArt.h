#pragma once
// The barracks' soldier, seen from above and facing down the sprite (+y on screen, the soldier's
// local -y axis in the world): soldier.stand and a three-frame sword swing soldier.swing.0 .. .2.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddSoldierSprites(SpriteCatalog& catalog);

}  // namespace nk::art
