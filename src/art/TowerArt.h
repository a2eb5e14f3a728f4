#pragma once
// The three defence towers (2x2). Each is two sprites: a base that stands on the map and a part
// that turns to face the target (drawn pointing up, turning about its sprite centre). The base's
// mount point is where the turning part's centre goes.
#include "art/BuildingLook.h"

namespace nk::art {

enum class TowerKind { kBallista, kCannon, kWizard };

// Mount point in base-sprite pixels.
Vec2 TowerMount(TowerKind kind, const Lot& lot, const BuildingLook& look);
void DrawTowerBase(Canvas& c, TowerKind kind, const Lot& lot, const BuildingLook& look);

}  // namespace nk::art
