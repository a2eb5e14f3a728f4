#pragma once
// Projectiles, pointing up (they fly along their local +y): projectile.arrow (the hero's),
// projectile.bolt (the ballista's), projectile.cannonball. Pivot: the sprite centre.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddProjectileSprites(SpriteCatalog& catalog);

}  // namespace nk::art
