#pragma once
// What the code knows about each kind of building, in one row per kind indexed by
// `BuildingType`: the name saved runs use, the cells it covers, the cue of its placement, its
// seven levels, its slot on the build bar and the controller's field for its button. The
// footprint is here, not in the templates, because the drawings, the build mode and the maps'
// building sites are all made for it. Figures the designers tune (build prices, how a kind sits
// on the grid, its looks) live in assets/templates.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/BuildingLevelTable.h"
#include "core/BuildingType.h"
#include "core/SoundManager.h"
#include "platform/Ref.h"

namespace nk {

class BuildingButton;
class GameManager;

struct BuildingKind {
  BuildingType type;
  std::string_view name;  // the member name, as in "GREAT_HALL"
  std::array<int, 2> footprint;  // cells wide and high
  SoundManager::Cue placeCue;
  const BuildingLevelTable* levels;  // nullptr for the kinds that are never upgraded
  int barSlot;                       // from the left of the build bar
  Ref<BuildingButton> GameManager::*button;
};

// The row of `type`.
const BuildingKind& KindOf(BuildingType type);
inline bool IsUpgradable(BuildingType type) { return KindOf(type).levels != nullptr; }

}  // namespace nk
