#pragma once
// Spots on a stage's map for the build flows, found on the map itself the way a player picks
// them: the castle on the open 3×3 nearest the hero's start
// (and off the hero's own cell), then the nearest free 2×2 that the
// trees light up for a mill, the nearest one the gems light up for a mine, and the nearest open
// 2×2 that neither lights, none overlapping another. A 2×2 spot is its corner cell's lower left
// point, where a 2×2 footprint centres; the castle's is its centre cell's middle.
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "world/Tile.h"

namespace nk::testing {

class MapSpots {
 public:
  Vec2 castle, mill, mine, bare;

  explicit MapSpots(Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (const Tile* tile = object->GetComponent<Tile>()) Index(*tile);
    }
    const GameObject* hero = scene.FindWithTag("Player");
    const Vec2 start = hero != nullptr ? hero->transform().position() : Vec2{};
    // The hero's own cell stays out of the castle, so the keep does not go up on top of the hero.
    taken_.insert({static_cast<int>(std::floor(start.x)), static_cast<int>(std::floor(start.y))});
    const Cell centre = Nearest(Vec2{start.x - 0.5f, start.y - 0.5f}, [&](Cell c) { return Free(Block(c, -1, 1)); });
    Take(Block(centre, -1, 1));
    castle = {static_cast<float>(centre.first) + 0.5f, static_cast<float>(centre.second) + 0.5f};
    mill = Corner(start, [&](Cell c) { return Free(Square(c)) && All(Square(c), nearTrees_); });
    mine = Corner(start, [&](Cell c) { return Free(Square(c)) && All(Square(c), nearGems_); });
    bare = Corner(start, [&](Cell c) { return Free(Square(c)) && None(Square(c)); });
  }

 private:
  using Cell = std::pair<int, int>;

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

  static std::vector<Cell> Block(Cell c, int from, int to) {
    std::vector<Cell> cells;
    for (int dx = from; dx <= to; ++dx) {
      for (int dy = from; dy <= to; ++dy) cells.push_back({c.first + dx, c.second + dy});
    }
    return cells;
  }
  // The 2×2 whose upper right cell is `c`.
  static std::vector<Cell> Square(Cell c) { return Block(c, -1, 0); }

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
  void Take(const std::vector<Cell>& cells) { taken_.insert(cells.begin(), cells.end()); }

  // The map cell nearest `from` that passes `fits`, nearest first by distance to its middle.
  template <class Fits>
  Cell Nearest(Vec2 from, Fits fits) const {
    std::optional<Cell> best;
    float bestDistance = 0.0f;
    for (const auto& [cell, open] : open_) {
      const Vec2 middle{static_cast<float>(cell.first), static_cast<float>(cell.second)};
      const float d = Vec2::Distance(middle, from);
      if ((!best || d < bestDistance) && fits(cell)) {
        best = cell;
        bestDistance = d;
      }
    }
    return best.value_or(Cell{});
  }
  template <class Fits>
  Vec2 Corner(Vec2 from, Fits fits) {
    const Cell c = Nearest(from, fits);
    Take(Square(c));
    return {static_cast<float>(c.first), static_cast<float>(c.second)};
  }

  std::map<Cell, bool> open_;
  std::set<Cell> nearTrees_, nearGems_, taken_;
};

}  // namespace nk::testing
