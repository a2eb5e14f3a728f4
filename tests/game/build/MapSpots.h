#pragma once
// Spots on a stage's map for the build flows, found on the map itself the way a player picks
// them, each for its kind's footprint from the table of kinds: the castle on the open ground
// nearest the hero's start (and off the hero's own cell), then the nearest free footprint of a
// mill that the trees light up, the nearest one of a mine that the gems light up, and the nearest
// open footprint of a ballista tower that neither lights (where a mill is refused), none
// overlapping another. A spot is its footprint's middle, where a tap places that kind.
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/BuildingKinds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "world/Tile.h"

namespace nk::testing {

class MapSpots {
 public:
  using Cell = std::pair<int, int>;

  Vec2 castle, mill, mine, bare;

  explicit MapSpots(Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (const Tile* tile = object->GetComponent<Tile>()) Index(*tile);
    }
    const GameObject* hero = scene.FindWithTag("Player");
    const Vec2 start = hero != nullptr ? hero->transform().position() : Vec2{};
    // The hero's own cell stays out of the castle, so the keep does not go up on top of the hero.
    taken_.insert({static_cast<int>(std::floor(start.x)), static_cast<int>(std::floor(start.y))});
    castle = Take(BuildingType::CASTLE, start, [](const std::vector<Cell>&) { return true; });
    mill = Take(BuildingType::LUMBER, start, [&](const std::vector<Cell>& cells) { return All(cells, nearTrees_); });
    mine = Take(BuildingType::CRYSTAL_MINE, start, [&](const std::vector<Cell>& cells) { return All(cells, nearGems_); });
    bare = Take(BuildingType::BALLISTA_TOWER, start, [&](const std::vector<Cell>& cells) { return None(cells); });
  }

  // The cells a building of `type` placed at `spot` (its middle) covers.
  static std::set<Cell> Covered(BuildingType type, Vec2 spot) {
    const std::array<int, 2> size = KindOf(type).footprint;
    const Cell lowerLeft{static_cast<int>(std::lround(spot.x - 0.5f * static_cast<float>(size[0]))),
                         static_cast<int>(std::lround(spot.y - 0.5f * static_cast<float>(size[1])))};
    const std::vector<Cell> cells = Footprint(lowerLeft, size);
    return {cells.begin(), cells.end()};
  }

 private:
  void Index(const Tile& tile) {
    const Vec2 p = tile.transform().position();
    const Cell cell{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    open_[cell] = AllowsBuilding(tile.type) && tile.spec == TileSpecific::NONE;
    if (tile.spec != TileSpecific::TREE && tile.spec != TileSpecific::GEM) return;
    std::set<Cell>& lit = tile.spec == TileSpecific::TREE ? nearTrees_ : nearGems_;
    lit.insert(cell);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) lit.insert({cell.first + dx, cell.second + dy});
    }
  }

  static std::vector<Cell> Footprint(Cell lowerLeft, std::array<int, 2> size) {
    std::vector<Cell> cells;
    for (int dx = 0; dx < size[0]; ++dx) {
      for (int dy = 0; dy < size[1]; ++dy) cells.push_back({lowerLeft.first + dx, lowerLeft.second + dy});
    }
    return cells;
  }
  static Vec2 Middle(Cell lowerLeft, std::array<int, 2> size) {
    return {static_cast<float>(lowerLeft.first) + 0.5f * static_cast<float>(size[0]),
            static_cast<float>(lowerLeft.second) + 0.5f * static_cast<float>(size[1])};
  }

  bool Free(const std::vector<Cell>& cells) const {
    for (const Cell& c : cells) {
      const auto it = open_.find(c);
      if (it == open_.end() || !it->second || taken_.contains(c)) return false;
    }
    return true;
  }
  static bool All(const std::vector<Cell>& cells, const std::set<Cell>& lit) {
    for (const Cell& c : cells) {
      if (!lit.contains(c)) return false;
    }
    return true;
  }
  bool None(const std::vector<Cell>& cells) const {
    for (const Cell& c : cells) {
      if (nearTrees_.contains(c) || nearGems_.contains(c)) return false;
    }
    return true;
  }

  // The middle of the free footprint of `type` nearest `from` that passes `fits`, its cells then
  // taken so no later spot overlaps it.
  template <class Fits>
  Vec2 Take(BuildingType type, Vec2 from, Fits fits) {
    const std::array<int, 2> size = KindOf(type).footprint;
    std::optional<Cell> best;
    float bestDistance = 0.0f;
    for (const auto& [cell, open] : open_) {
      const float d = Vec2::Distance(Middle(cell, size), from);
      if (best && d >= bestDistance) continue;
      const std::vector<Cell> cells = Footprint(cell, size);
      if (Free(cells) && fits(cells)) {
        best = cell;
        bestDistance = d;
      }
    }
    const Cell lowerLeft = best.value_or(Cell{});
    for (const Cell& c : Footprint(lowerLeft, size)) taken_.insert(c);
    return Middle(lowerLeft, size);
  }

  std::map<Cell, bool> open_;
  std::set<Cell> nearTrees_, nearGems_, taken_;
};

}  // namespace nk::testing
