/*
 * Checks the mapping between world points and grid cells in both directions: a point is rounded
 * down to a cell, and a cell gives back its lower-left corner or its middle. Every test starts
 * from a scene holding one object with the grid. The last test then moves that object and spoils
 * the cell size, and expects the next look-up to follow at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../engine/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"

namespace nk {
namespace {

using testing::EngineFixture;

// Origin (2, -1) from the object at (1.5, -1) and an offset of (0.5, 0); cells 2 wide, 0.5 high.
struct GridTest : ::testing::Test {
  // Must stay above f: members are built in order, and the scene builder inside f assigns this
  // reference.
  Ref<Grid> grid;
  EngineFixture f{[this](Scene& s) {
    GameObject& o = s.CreateObject("map");
    o.transform().SetPosition({1.5f, -1.0f});
    auto& g = o.AddComponent<Grid>();
    g.cellSize = {2.0f, 0.5f};
    g.offset = {0.5f, 0.0f};
    grid = &g;
  }};
};

TEST_F(GridTest, WorldToCellRoundsDownOnBothSidesOfTheOrigin) {
  struct Case {
    Vec2 world;
    GridCell cell;
  };
  // The cell is (world - origin) / size, rounded down. For (-2.01, -3), x gives -4.01 / 2 =
  // -2.005, so -3, and y gives -2 / 0.5 = -4 exactly.
  const Case cases[] = {
      {{2.0f, -1.0f}, {0, 0}},      // the origin itself
      {{3.99f, -0.51f}, {0, 0}},    // just inside the first cell
      {{4.0f, -0.5f}, {1, 1}},      // a corner belongs to the cell it starts
      {{1.99f, -1.01f}, {-1, -1}},  // just below the origin: floor, not truncation
      {{-2.0f, -3.0f}, {-2, -4}},
      {{-2.01f, -3.0f}, {-3, -4}},
      {{21.0f, 4.2f}, {9, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid->WorldToCell(c.world), c.cell) << c.world.x << ", " << c.world.y;
  }
}

TEST_F(GridTest, CellToWorldGivesTheOriginCornerAndCellCentreTheMiddle) {
  EXPECT_EQ(grid->CellToWorld({0, 0}), Vec2(2.0f, -1.0f));
  // 2 - 3 * 2 = -4 and -1 + 4 * 0.5 = 1; the centre adds half a cell, (1, 0.25).
  EXPECT_EQ(grid->CellToWorld({-3, 4}), Vec2(-4.0f, 1.0f));
  EXPECT_EQ(grid->CellCentre({-3, 4}), Vec2(-3.0f, 1.25f));
  for (const GridCell cell : {GridCell{-7, -2}, GridCell{0, 0}, GridCell{5, -9}}) {
    EXPECT_EQ(grid->WorldToCell(grid->CellCentre(cell)), cell);
  }
}

TEST_F(GridTest, TheOriginFollowsTheObjectAndBadSizesOrFarPointsStayInRange) {
  grid->gameObject().transform().SetPosition({-0.5f, 0.0f});
  EXPECT_EQ(grid->WorldToCell({0.0f, 0.0f}), (GridCell{0, 0}));
  EXPECT_EQ(grid->WorldToCell({-0.01f, 0.0f}), (GridCell{-1, 0}));
  // Converting a float outside int's range is undefined in C++, so far points must be clamped
  // before the cast.
  EXPECT_EQ(grid->WorldToCell({1e30f, -1e30f}), (GridCell{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}));
  grid->cellSize = {0.0f, -1.0f};
  EXPECT_EQ(grid->WorldToCell({5.0f, 5.0f}), (GridCell{0, 0}));
}

}  // namespace
}  // namespace nk
