#include "platform/Grid.h"

#include <cmath>
#include <limits>

#include "platform/Transform.h"

namespace nk {

namespace {

// Floor division of one axis, kept inside the int range for points far off the map.
int CellIndex(float distance, float size) {
  if (!(size > 0.0f)) return 0;
  const float cell = std::floor(distance / size);
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  if (!(cell > -kLimit)) return std::numeric_limits<int>::min();
  if (cell >= kLimit) return std::numeric_limits<int>::max();
  return static_cast<int>(cell);
}

}  // namespace

Vec2 Grid::origin() const { return transform().position() + offset; }

GridCell Grid::WorldToCell(Vec2 world) const {
  const Vec2 local = world - origin();
  return {CellIndex(local.x, cellSize.x), CellIndex(local.y, cellSize.y)};
}

Vec2 Grid::CellToWorld(GridCell cell) const {
  return origin() + Vec2{static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y};
}

Vec2 Grid::CellCentre(GridCell cell) const { return CellToWorld(cell) + cellSize * 0.5f; }

}  // namespace nk
