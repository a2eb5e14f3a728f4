/*
 * Bounds-checks access to the line's two end points; reading any other index gives a
 * value-initialised Vec2.
 */
#include "platform/LineRenderer.h"

namespace nk {

void LineRenderer::SetPosition(int index, Vec2 world) {
  if (index == 0 || index == 1) points[static_cast<size_t>(index)] = world;
}

Vec2 LineRenderer::GetPosition(int index) const {
  return index == 0 || index == 1 ? points[static_cast<size_t>(index)] : Vec2{};
}

}  // namespace nk
