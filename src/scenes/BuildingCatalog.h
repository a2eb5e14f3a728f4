#pragma once
// The building templates' data (assets/templates/buildings.json): for each of the eight kinds how
// the pointer and the footprint circle sit on the grid, its seven level looks, its starting build
// price and the values only some kinds have (castle and great hall health, the producers' cycle);
// and the pickup and placement effect shared by all. The footprint itself is in the table of
// building kinds (core/BuildingKinds). Every value is checked at load: a missing or out-of-range
// one refuses the whole file with a message naming the file and the field.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/BuildingType.h"
#include "core/MixedPrice.h"
#include "platform/Math.h"

namespace nk {

struct BuildingKindDef {
  BuildingType type = BuildingType::CASTLE;
  std::string name;                 // English, shown translated
  Vec2 tileOffset;                  // added to the pointer before snapping to a cell corner
  Vec2 placeOffset;                 // building position + placeOffset − tileOffset = footprint centre
  float placingRadius = 0.5f;       // the footprint circle
  Vec2 visualSize;                  // world units
  Vec2 visualPivot;                 // fractions of visualSize, origin bottom-left
  std::vector<std::string> visuals; // sprite of each level, 1 to 7
  MixedPrice buildPrice;            // the build bar's starting price
  float health = 0.0f;              // castle and great hall only (the others use the level tables)
  std::string figureLabel;          // the second stat row's caption, upgradable kinds only
  float timeToProduce = 0.0f;       // lumber mill and crystal mine only

  // Footprint centre relative to the building's position.
  Vec2 FootprintCentre() const { return placeOffset - tileOffset; }
};

struct PickupDef {
  std::string woodIcon;
  std::string crystalIcon;
  float iconSize = 0.5f;  // world units
  float lifetime = 1.1f;  // seconds until the faded pickup removes itself
};

struct PlaceEffectDef {
  std::string sprite;  // frames sprite.0 …
  int frames = 1;
  float seconds = 0.6f;
  float sizePerCell = 1.5f;  // world units per footprint cell across
};

class BuildingCatalog {
 public:
  // 2: the footprints moved to the table of building kinds.
  static constexpr int kVersion = 2;
  static constexpr int kLevels = 7;

  struct LoadResult;

  static LoadResult Load(const std::string& path);
  // The same from text already read; `file` names it in errors.
  static LoadResult Parse(const std::string& text, const std::string& file);

  const BuildingKindDef& Kind(BuildingType type) const { return kinds[static_cast<size_t>(type)]; }

  std::array<BuildingKindDef, 8> kinds;
  PickupDef pickup;
  PlaceEffectDef placeEffect;
};

struct BuildingCatalog::LoadResult {
  std::optional<BuildingCatalog> catalog;
  std::string error;  // "<file>: <field> <problem>"; empty when loaded
};

}  // namespace nk
