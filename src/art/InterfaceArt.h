#pragma once
// Interface pieces (ui.*): the day/night dial (ui.dial, a disc whose top half is the day sky with
// the sun and whose bottom half is the night with the moon, turned by the clock; ui.dial.pointer
// marks "now" above it), the joystick base and handle, health bar back and fill (the fill is
// white for the renderer to tint), one build-bar button face per building kind
// (ui.button.<BuildingType>), pause and fast-forward buttons, nine-slice panel and button pieces
// (16-pixel corners), the range ring (its outer edge is the sprite edge, so scaling the sprite to
// the range's diameter fits it), and plain white fills (ui.white.square, ui.white.circle).
#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kNineSliceCorner = 16;

void AddInterfaceSprites(SpriteCatalog& catalog);

}  // namespace nk::art
