// The four shipped stages, checked against what play needs of them: room for a base at the hero's
// start, a first lumber mill and crystal mine within reach, spawn points on open ground at every
// edge and a camera that stays over the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/BuildingKinds.h"
#include "scenes/StageMap.h"

namespace nk {
namespace {

using Cell = StageMap::Cell;

struct Stage {
  int number;
  const char* name;
  bool edgesOnly;                     // the mood shows on the map's edge cells rather than all over
  std::vector<TileType> groundMostly; // these cover more than half of those cells
  TileType alsoHas;                   // a terrain the stage's mood needs
};

void PrintTo(const Stage& stage, std::ostream* os) { *os << stage.name; }

const Stage kStages[] = {
    {1, "Plains", false, {TileType::GRASS}, TileType::WATER},
    {2, "Desert", false, {TileType::DRY, TileType::DRY2}, TileType::WATER_PLANT},
    {3, "Island", true, {TileType::WATER, TileType::WATER_PLANT}, TileType::DRY},
    {4, "Village", false, {TileType::ICE}, TileType::ICE_MOUNTAIN},
};

bool Open(const StageMap& map, Cell c) {
  return map.Contains(c) && AllowsBuilding(map.TypeAt(c)) && map.SpecAt(c) == TileSpecific::NONE;
}

bool AllOpen(const StageMap& map, Cell lowerLeft, int w, int h) {
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      if (!Open(map, {lowerLeft.x + dx, lowerLeft.y + dy})) return false;
    }
  }
  return true;
}

class StageMaps : public ::testing::TestWithParam<Stage> {
 protected:
  void SetUp() override {
    const std::string path = std::string(NK_TEST_ASSETS) + "/maps/stage" + std::to_string(GetParam().number) + ".tmj";
    auto loaded = StageMap::Load(path);
    ASSERT_TRUE(loaded.map) << loaded.error;
    map_.emplace(std::move(*loaded.map));
  }
  const StageMap& map() const { return *map_; }
  Cell HeroCell() const { return map().CellAt(map().HeroStart()); }

  // Whether a building of `kind` fits within `reach` of the start: every cell of its footprint
  // open and next to (or diagonal to) a cell holding `resource`, as build mode's highlight demands.
  bool SpotNear(BuildingType kind, TileSpecific resource, float reach) const {
    const auto [w, h] = KindOf(kind).footprint;
    std::set<Cell> ring;
    for (Cell c : map().CellsWith(resource)) {
      for (Cell n : map().Neighbours(c)) ring.insert(n);
    }
    for (int y = 0; y + h <= map().Height(); ++y) {
      for (int x = 0; x + w <= map().Width(); ++x) {
        const Vec2 low = map().CellOrigin({x, y});
        const Vec2 middle = low + 0.5f * (map().CellOrigin({x + w, y + h}) - low);
        bool fits = AllOpen(map(), {x, y}, w, h) && Vec2::Distance(middle, map().HeroStart()) <= reach;
        for (int d = 0; d < w * h && fits; ++d) fits = ring.contains(Cell{x + d % w, y + d / w});
        if (fits) return true;
      }
    }
    return false;
  }

  // Cells reachable from the hero's start stepping over open ground only.
  std::set<Cell> ReachableFromStart() const {
    std::set<Cell> seen{HeroCell()};
    std::deque<Cell> queue{HeroCell()};
    while (!queue.empty()) {
      const Cell c = queue.front();
      queue.pop_front();
      for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
        if (Open(map(), n) && seen.insert(n).second) queue.push_back(n);
      }
    }
    return seen;
  }

 private:
  std::optional<StageMap> map_;
};

TEST_P(StageMaps, IsLargeAndCentredOnTheWorldOrigin) {
  EXPECT_GE(map().Width(), 40);
  EXPECT_GE(map().Height(), 30);
  EXPECT_EQ(map().Origin(), Vec2(-0.5f * map().Width(), -0.5f * map().Height()));
}

TEST_P(StageMaps, HasItsOwnMood) {
  std::vector<int> count(kTileTypes.size(), 0);
  int cells = 0;
  for (int y = 0; y < map().Height(); ++y) {
    for (int x = 0; x < map().Width(); ++x) {
      const bool edge = x == 0 || y == 0 || x == map().Width() - 1 || y == map().Height() - 1;
      if (GetParam().edgesOnly && !edge) continue;
      ++count[static_cast<int>(map().TypeAt({x, y}))];
      ++cells;
    }
  }
  int mostly = 0;
  for (TileType t : GetParam().groundMostly) mostly += count[static_cast<int>(t)];
  EXPECT_GT(2 * mostly, cells);
  EXPECT_GT(count[static_cast<int>(GetParam().alsoHas)], 0);
  EXPECT_FALSE(map().CellsWith(TileSpecific::STONE).empty());
  EXPECT_TRUE(map().CellsWith(TileSpecific::BUILDING).empty());
}

TEST_P(StageMaps, HeroStartsInAnOpenBaseWithRoomForTheCastle) {
  // A 12 x 10 open rectangle holding the start cell: room for the castle and the first buildings.
  const Cell hero = HeroCell();
  const auto [castleWide, castleHigh] = KindOf(BuildingType::CASTLE).footprint;
  ASSERT_TRUE(castleWide < 12 && castleHigh < 10);
  bool found = false;
  for (int x = hero.x - 11; x <= hero.x && !found; ++x) {
    for (int y = hero.y - 9; y <= hero.y && !found; ++y) found = AllOpen(map(), {x, y}, 12, 10);
  }
  EXPECT_TRUE(found);
}

TEST_P(StageMaps, FirstMillAndMineFitNearTheStart) {
  EXPECT_TRUE(SpotNear(BuildingType::LUMBER, TileSpecific::TREE, 10.0f));
  EXPECT_TRUE(SpotNear(BuildingType::CRYSTAL_MINE, TileSpecific::GEM, 10.0f));
}

TEST_P(StageMaps, SpawnPointsSitOnOpenGroundAtEveryEdge) {
  const Vec2 low = map().Origin();
  const Vec2 high = map().CellOrigin({map().Width(), map().Height()});
  const auto reachable = ReachableFromStart();
  std::set<int> sides;
  ASSERT_GE(map().SpawnPoints().size(), 4u);
  for (Vec2 p : map().SpawnPoints()) {
    SCOPED_TRACE(testing::Message() << "spawn (" << p.x << ", " << p.y << ")");
    const float gaps[] = {p.x - low.x, high.x - p.x, p.y - low.y, high.y - p.y};
    const auto nearest = std::min_element(std::begin(gaps), std::end(gaps));
    EXPECT_LE(*nearest, 1.5f);
    sides.insert(static_cast<int>(nearest - std::begin(gaps)));
    const Cell c = map().CellAt(p);
    EXPECT_TRUE(Open(map(), c));
    EXPECT_TRUE(reachable.contains(c)) << "no open way to the start";
  }
  EXPECT_EQ(sides.size(), 4u) << "spawn points should come from all four edges";
}

TEST_P(StageMaps, CameraLimitsKeepTheViewOverTheMap) {
  const StageMap::CameraLimits& cam = map().CameraBounds();
  const Vec2 low = map().Origin();
  const Vec2 high = map().CellOrigin({map().Width(), map().Height()});
  EXPECT_LT(cam.minX, cam.maxX);
  EXPECT_LT(cam.minY, cam.maxY);
  // At 16:9, the closest default zoom (half-height 6) keeps the view on the map and the widest
  // (half-height 8) shows at most 3 units past an edge.
  const struct {
    float halfHeight;
    float past;
  } views[] = {{6.0f, 0.0f}, {8.0f, 3.0f}};
  for (const auto& view : views) {
    SCOPED_TRACE(testing::Message() << "half-height " << view.halfHeight);
    const float halfWidth = view.halfHeight * 16.0f / 9.0f;
    EXPECT_GE(cam.minX - halfWidth, low.x - view.past);
    EXPECT_LE(cam.maxX + halfWidth, high.x + view.past);
    EXPECT_GE(cam.minY - view.halfHeight, low.y - view.past);
    EXPECT_LE(cam.maxY + view.halfHeight, high.y + view.past);
  }
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageMaps, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nk
