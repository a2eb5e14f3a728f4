/*
 * Turns the map's JSON into a grid of cells and picks building sites by scanning that grid. The
 * constructor fills in terrain, trees, gems and footprint sizes once, while SetBuildings rewrites
 * the taken flags and must run again whenever buildings change. The site searches share one
 * pattern: visit the cells in a fixed order, discard those that do not fit, and keep the lowest
 * distance or score. Sites are in world cells, which At shifts by minX_ and minY_ to index the
 * row-by-row array.
 */
#include "app/BotMap.h"

#include <cmath>
#include <limits>

#include "world/TileType.h"

namespace nk {

namespace {

// The castle wants this many free cells on every side, room for its first ring of buildings.
constexpr int kCastleMargin = 2;
// Defences stand within this distance of the building or front they guard. Closer, the rings of the
// castle, the producers and the fronts run out of room for forty towers (with the gap each keeps)
// before the late nights; the sites nearest the guarded place still win.
constexpr float kDefenceFar = 7.0f;
// Another defence this close counts against a site, so the ring fills on every side.
constexpr float kCrowdRadius = 3.5f;
// An empty site at distance 4.5 beats one at distance 3 with a single neighbour, which scores 5.
constexpr float kCrowdPenalty = 2.0f;
// Each open cell missing around a castle site weighs as much as this many units of distance.
constexpr float kClosedCellPenalty = 0.6f;

// The small addition absorbs rounding error, so 2.99999 gives 3. Negative values round down, so
// -0.5 gives -1.
int Floor(float v) { return static_cast<int>(std::floor(v + 1e-4f)); }

}  // namespace

BotMap::BotMap(const nlohmann::json& map) {
  const nlohmann::json& tiles = map.at("tiles");
  // The smallest coordinates become the grid's origin, so they must be known before any tile can
  // be given an index.
  minX_ = std::numeric_limits<int>::max();
  minY_ = std::numeric_limits<int>::max();
  for (const nlohmann::json& t : tiles) {
    minX_ = std::min(minX_, Floor(t.at("x").get<float>()));
    minY_ = std::min(minY_, Floor(t.at("y").get<float>()));
  }
  width_ = map.at("width").get<int>();
  height_ = map.at("height").get<int>();
  // Cells that no tile describes keep the defaults and so are never buildable.
  cells_.assign(static_cast<size_t>(width_ * height_), Cell{});
  for (const nlohmann::json& t : tiles) {
    const int x = Floor(t.at("x").get<float>()) - minX_;
    const int y = Floor(t.at("y").get<float>()) - minY_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
    const auto type = ParseTileType(t.at("type").get<std::string>());
    const auto content = ParseTileSpecific(t.at("spec").get<std::string>());
    Cell& cell = cells_[static_cast<size_t>(y * width_ + x)];
    cell.buildable = type && AllowsBuilding(*type) && content == TileSpecific::NONE;
    cell.tree = content == TileSpecific::TREE;
    cell.gem = content == TileSpecific::GEM;
  }
  const nlohmann::json& hero = map.at("hero");
  heroStart_ = {hero.at(0).get<float>(), hero.at(1).get<float>()};
  for (const nlohmann::json& p : map.value("spawnPoints", nlohmann::json::array())) {
    spawnPoints_.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
  }
  // A type the map does not list keeps a footprint of 2. Footprints are treated as square, so just
  // the first number of a size is read.
  footprints_.assign(kBuildingTypes.size(), 2);
  for (const auto& [name, size] : map.at("footprints").items()) {
    if (const auto type = ParseBuildingType(name)) footprints_[static_cast<size_t>(*type)] = size.at(0).get<int>();
  }
}

void BotMap::SetBuildings(const nlohmann::json& buildings) {
  // Clearing first frees the ground of buildings that have fallen since the last call.
  for (Cell& cell : cells_) cell.taken = false;
  for (const nlohmann::json& b : buildings) {
    for (const nlohmann::json& t : b.at("tiles")) {
      const int x = Floor(t.at(0).get<float>()) - minX_;
      const int y = Floor(t.at(1).get<float>()) - minY_;
      if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<size_t>(y * width_ + x)].taken = true;
    }
  }
}

int BotMap::FootprintOf(BuildingType type) const { return footprints_[static_cast<size_t>(type)]; }

// A size of 2 at (4, 7) has its centre on the corner (5, 8), and a size of 3 has it at (5.5, 8.5),
// the middle of a cell.
Vec2 BotMap::Centre(BotSite site, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  return {static_cast<float>(site.x) + half, static_cast<float>(site.y) + half};
}

// Null stands for anything outside the grid, so callers can probe past the edges without checking
// bounds first.
const BotMap::Cell* BotMap::At(int x, int y) const {
  const int cx = x - minX_;
  const int cy = y - minY_;
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return nullptr;
  return &cells_[static_cast<size_t>(cy * width_ + cx)];
}

bool BotMap::IsFree(int x, int y) const {
  const Cell* cell = At(x, y);
  return cell != nullptr && cell->buildable && !cell->taken;
}

// The scan covers the footprint and a border one cell wide: size 2 at (4, 4) looks at 4 to 5
// inside and 3 to 6 overall. Border cells fail the site just for buildings, so trees, closed
// terrain and the map's edge may adjoin it.
bool BotMap::Fits(BotSite site, int size, bool ring) const {
  for (int y = site.y - 1; y <= site.y + size; ++y) {
    for (int x = site.x - 1; x <= site.x + size; ++x) {
      const bool inside = x >= site.x && x < site.x + size && y >= site.y && y < site.y + size;
      const Cell* cell = At(x, y);
      if (inside && !IsFree(x, y)) return false;
      if (ring && !inside && cell != nullptr && cell->taken) return false;
    }
  }
  return !IsRefused(site);
}

// Counts the footprint as well as the margin. Cells off the map are not free, so a site near the
// edge scores as closed in.
int BotMap::OpenAround(BotSite site, int size, int margin) const {
  int open = 0;
  for (int y = site.y - margin; y < site.y + size + margin; ++y) {
    for (int x = site.x - margin; x < site.x + size + margin; ++x) open += IsFree(x, y) ? 1 : 0;
  }
  return open;
}

bool BotMap::Touches(int x, int y, bool gem) const {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Cell* n = At(x + dx, y + dy);
      // The middle cell is left out because the tree or gem must be beside the cell, not on it.
      if ((dx != 0 || dy != 0) && n != nullptr && (gem ? n->gem : n->tree)) return true;
    }
  }
  return false;
}

bool BotMap::IsRefused(BotSite site) const {
  for (const BotSite& r : refused_) {
    if (r == site) return true;
  }
  return false;
}

// Rows run from low y to high y, and x rises within each. The searches replace their best only on
// a strictly lower value, so ties go to the first site visited and results repeat.
template <class Visit>
void BotMap::ForEachSite(Visit&& visit) const {
  for (int y = minY_; y < minY_ + height_; ++y) {
    for (int x = minX_; x < minX_ + width_; ++x) visit(BotSite{x, y});
  }
}

std::optional<BotSite> BotMap::CastleSite() const {
  const int size = FootprintOf(BuildingType::CASTLE);
  const int ring = size + 2 * kCastleMargin;
  std::optional<BotSite> best;
  float bestScore = std::numeric_limits<float>::max();
  ForEachSite([&](BotSite site) {
    if (!Fits(site, size)) return;
    const float distance = Vec2::Distance(Centre(site, size), heroStart_);
    // Not on top of the hero, who would be shoved out of the walls.
    if (distance < static_cast<float>(size)) return;
    // For a footprint of 3 the ring is 7, or 49 cells. If 44 are free, the 5 closed ones add 3 to
    // the distance.
    const int closed = ring * ring - OpenAround(site, size, kCastleMargin);
    const float score = distance + kClosedCellPenalty * static_cast<float>(closed);
    if (score < bestScore) {
      bestScore = score;
      best = site;
    }
  });
  return best;
}

std::optional<BotSite> BotMap::ProducerSite(BuildingType type, Vec2 castle, float reach) const {
  const int size = FootprintOf(type);
  const bool gem = type == BuildingType::CRYSTAL_MINE;
  std::optional<BotSite> best;
  // Starting from reach makes it the limit as well as the first value to beat; a site exactly at
  // reach is refused.
  float bestDistance = reach;
  ForEachSite([&](BotSite site) {
    const float distance = Vec2::Distance(Centre(site, size), castle);
    // Producers skip the border check, and the cheap distance test spares the cell scans for sites
    // that cannot win.
    if (distance >= bestDistance || !Fits(site, size, false)) return;
    for (int y = site.y; y < site.y + size; ++y) {
      for (int x = site.x; x < site.x + size; ++x) {
        // This return leaves the visitor, not the search: one cell without a tree or gem beside it
        // rules out the site.
        if (!Touches(x, y, gem)) return;
      }
    }
    bestDistance = distance;
    best = site;
  });
  return best;
}

std::optional<BotSite> BotMap::DefenceSite(Vec2 guarded, const std::vector<Vec2>& others, int size) const {
  std::optional<BotSite> best;
  float bestScore = std::numeric_limits<float>::max();
  ForEachSite([&](BotSite site) {
    const Vec2 centre = Centre(site, size);
    const float distance = Vec2::Distance(centre, guarded);
    // The limit applies to the plain distance, before crowding is added, so a crowded site within
    // range is still offered when nothing better fits.
    if (distance > kDefenceFar || !Fits(site, size)) return;
    int crowd = 0;
    for (Vec2 other : others) crowd += Vec2::Distance(other, centre) < kCrowdRadius ? 1 : 0;
    const float score = distance + kCrowdPenalty * static_cast<float>(crowd);
    if (score < bestScore) {
      bestScore = score;
      best = site;
    }
  });
  return best;
}

std::optional<Vec2> BotMap::FreeCellNear(Vec2 point) const {
  std::optional<Vec2> best;
  float bestDistance = std::numeric_limits<float>::max();
  ForEachSite([&](BotSite site) {
    const Cell* cell = At(site.x, site.y);
    const Vec2 centre = Centre(site, 1);
    const float distance = Vec2::Distance(centre, point);
    // The cell needs no null check because ForEachSite stays inside the grid. Unbuildable ground
    // and trees qualify here, since just buildings are excluded.
    if (cell->taken || distance >= bestDistance) return;
    bestDistance = distance;
    best = centre;
  });
  return best;
}

}  // namespace nk
