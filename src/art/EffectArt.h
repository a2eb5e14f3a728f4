#pragma once
// Short effects, each a strip of frames fx.<effect>.<frame>: impact (a small burst where a shot
// lands), explosion (the cannon's area blast), three zombie deaths (puff, bones, splat), the
// placement dust ring with sparkles, and fx.beam, a soft white glow the renderer stretches and
// tints into the wizard's beam. Pivot: the sprite centre.
#include "art/SpriteCatalog.h"

namespace nk::art {

void AddEffectSprites(SpriteCatalog& catalog);

}  // namespace nk::art
