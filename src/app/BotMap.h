#pragma once
// The built-in player's picture of the map: terrain and content of every cell (read once from the
// sim's `map` object) and which cells the living buildings cover (refreshed from the state
// object). It answers where a building of each kind may go, the way a player eyes the map:
// the castle on open ground near the hero, producers against trees or gems, defences around
// the castle.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/BuildingType.h"
#include "platform/Math.h"

namespace nk {

// A footprint's lower-left cell, by its origin in world units.
struct BotSite {
  int x = 0;
  int y = 0;
  bool operator==(const BotSite&) const = default;
};

class BotMap {
 public:
  explicit BotMap(const nlohmann::json& map);

  // Marks the cells covered by `buildings` (the state object's list) as taken.
  void SetBuildings(const nlohmann::json& buildings);
  // A site a placement was refused on; it is not offered again.
  void Refuse(BotSite site) { refused_.push_back(site); }

  Vec2 heroStart() const { return heroStart_; }
  // Where tonight's zombies come in: the map's spawn points.
  const std::vector<Vec2>& spawnPoints() const { return spawnPoints_; }
  int FootprintOf(BuildingType type) const;
  // The middle of a footprint of `size` cells, which is also where a tap places it: the build mode
  // snaps an even footprint to the cell corner under the pointer and an odd one to the cell.
  static Vec2 Centre(BotSite site, int size);

  // The open site nearest the hero's start with the most open ground around it.
  std::optional<BotSite> CastleSite() const;
  // The nearest site to `castle` (within `reach`) whose every cell touches a tree (lumber) or a
  // gem (crystal mine).
  std::optional<BotSite> ProducerSite(BuildingType type, Vec2 castle, float reach) const;
  // A site for a footprint of `size` cells (a tower, a barracks, the great hall) close around
  // `guarded`, spread away from the defences `others`.
  std::optional<BotSite> DefenceSite(Vec2 guarded, const std::vector<Vec2>& others, int size) const;
  // The centre of the map cell nearest `point` that no building covers.
  std::optional<Vec2> FreeCellNear(Vec2 point) const;

 private:
  struct Cell {
    bool buildable = false;  // terrain that takes a building and nothing standing on it
    bool tree = false;
    bool gem = false;
    bool taken = false;
  };

  const Cell* At(int x, int y) const;
  bool IsFree(int x, int y) const;
  // Every footprint cell free and, with `ring`, no building on the cells around it, so paths stay
  // open around the castle. Producers may stand shoulder to shoulder along a grove or a vein.
  bool Fits(BotSite site, int size, bool ring = true) const;
  int OpenAround(BotSite site, int size, int margin) const;
  bool Touches(int x, int y, bool gem) const;
  bool IsRefused(BotSite site) const;
  template <class Visit>
  void ForEachSite(Visit&& visit) const;

  int minX_ = 0;
  int minY_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
  std::vector<int> footprints_;  // per BuildingType
  Vec2 heroStart_;
  std::vector<Vec2> spawnPoints_;
  std::vector<BotSite> refused_;
};

}  // namespace nk
