/*
 * Collects sprite definitions in one vector, where each holds a drawing function that is stored
 * here and not run. Add appends a definition, AddFrames calls it once per frame, and SetAnchor
 * then adjusts whichever definition is last. Standard fills one shared catalogue on first use, and
 * the order of its calls matters.
 */
#include "art/SpriteCatalog.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "art/BuildingArt.h"
#include "art/ContentArt.h"
#include "art/EffectArt.h"
#include "art/HeroArt.h"
#include "art/IconArt.h"
#include "art/InterfaceArt.h"
#include "art/MenuArt.h"
#include "art/ProjectileArt.h"
#include "art/SoldierArt.h"
#include "art/StageCardArt.h"
#include "art/TerrainArt.h"
#include "art/UpgradeIconArt.h"
#include "art/ZombieArt.h"

namespace nk::art {

const SpriteCatalog& SpriteCatalog::Standard() {
  static const SpriteCatalog catalog = [] {
    SpriteCatalog c;
    AddTerrainSprites(c);
    AddContentSprites(c);
    AddBuildingSprites(c);
    AddZombieSprites(c);
    AddHeroSprites(c);
    AddSoldierSprites(c);
    AddProjectileSprites(c);
    AddEffectSprites(c);
    AddIconSprites(c);
    AddUpgradeIconSprites(c);
    AddInterfaceSprites(c);
    AddMenuSprites(c);
    // Must come after the terrain, content and building families: it copies their draw functions
    // out of the catalogue as filled so far, and a piece not yet added would be left out of the
    // cards.
    AddStageCardSprites(c);
    return c;
  }();
  return catalog;
}

void SpriteCatalog::Add(std::string id, int width, int height, Vec2 pivot, std::function<void(Canvas&)> draw) {
  assert(!Has(id) && width > 0 && height > 0);
  SpriteDef def;
  def.id = std::move(id);
  def.width = width;
  def.height = height;
  def.pivot = pivot;
  def.anchor = pivot;
  def.draw = std::move(draw);
  defs_.push_back(std::move(def));
}

void SpriteCatalog::AddFrames(const std::string& prefix, int count, int width, int height, Vec2 pivot,
                              std::function<void(Canvas&, int)> draw) {
  for (int i = 0; i < count; ++i) {
    // The painter runs after this loop has ended, so the lambda keeps its own copies of draw and
    // i. A count of 0 adds nothing.
    Add(prefix + "." + std::to_string(i), width, height, pivot, [draw, i](Canvas& c) { draw(c, i); });
    defs_.back().frame = i;
    defs_.back().frameCount = count;
  }
}

void SpriteCatalog::SetAnchor(Vec2 anchor) {
  assert(!defs_.empty());
  defs_.back().anchor = anchor;
}

std::vector<std::string> SpriteCatalog::Ids() const {
  std::vector<std::string> ids;
  ids.reserve(defs_.size());
  for (const SpriteDef& d : defs_) ids.push_back(d.id);
  return ids;
}

bool SpriteCatalog::Has(std::string_view id) const {
  return std::any_of(defs_.begin(), defs_.end(), [id](const SpriteDef& d) { return d.id == id; });
}

}  // namespace nk::art
