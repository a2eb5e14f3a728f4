#pragma once
// What the code knows about each kind of building, in one row per kind indexed by
// `BuildingType`: the name saved runs use, the cue of its placement, its seven levels, its slot
// on the build bar and the controller's field for its button. Figures the designers tune
// (footprints, build prices, looks) live in assets/templates instead.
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
  SoundManager::Cue placeCue;
  const BuildingLevelTable* levels;  // nullptr for the kinds that are never upgraded
  int barSlot;                       // from the left of the build bar
  Ref<BuildingButton> GameManager::*button;
};

// The row of `type`.
const BuildingKind& KindOf(BuildingType type);
inline bool IsUpgradable(BuildingType type) { return KindOf(type).levels != nullptr; }

}  // namespace nk
