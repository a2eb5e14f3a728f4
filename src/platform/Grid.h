#pragma once
// A rectangular grid laid over the world: maps world points to cells and back. Its origin is
// its object's position plus an offset; the grid is never rotated or scaled.
#include <compare>

#include "platform/Component.h"

namespace nk {

struct GridCell {
  int x = 0;
  int y = 0;
  constexpr auto operator<=>(const GridCell&) const = default;
};

class Grid : public Behaviour<Grid> {
 public:
  Vec2 cellSize{1.0f, 1.0f};
  Vec2 offset{};

  Vec2 origin() const;
  // The cell holding `world`, rounding down on both axes (so -0.5 is in cell -1, not 0). An axis
  // with a size that is not positive maps every point to cell 0.
  GridCell WorldToCell(Vec2 world) const;
  // The cell's origin corner.
  Vec2 CellToWorld(GridCell cell) const;
  Vec2 CellCentre(GridCell cell) const;
};

}  // namespace nk
