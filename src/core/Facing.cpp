/*
 * Gives movers their shared facing angle; swapping the points turns it half round.
 */
#include "core/Facing.h"

#include <cmath>

namespace nk {

float AngleBetweenTwoPoints(Vec2 a, Vec2 b) { return std::atan2(a.y - b.y, a.x - b.x) * math::kRad2Deg; }

}  // namespace nk
