#pragma once
// The facing rule every mover of the game shares: zombies, towers, soldiers and the hero turn
// by the angle of the vector between two points on the map.
#include "platform/Math.h"

namespace nk {

// The angle in degrees (-180 to 180) of the vector from `b` to `a`. The factor is the game's own
// 57.29578, not 180/pi, so turns come out exactly as the balance numbers were tuned.
float AngleBetweenTwoPoints(Vec2 a, Vec2 b);

}  // namespace nk
