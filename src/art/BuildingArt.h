#pragma once
// Registers every building sprite: building.<BuildingType>.<level> for the eight kinds at levels
// 1..7, and building.<tower>.muzzle.<level> for the three towers' turning parts. A building
// sprite is its footprint (64 pixels a cell) plus 56 rows of headroom above it; its pivot is the
// footprint centre, and a tower base's anchor is where its muzzle's centre goes.
#include <string_view>

#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kBuildingLevels = 7;

// A kind is named as in `BuildingType` ("GREAT_HALL").
// The cells across its footprint, from the table of building kinds.
int BuildingCells(std::string_view kind);
// Draws the building as it looks at `level` into a canvas of its lot's size (the canvas transform
// may scale it, as the build-bar portraits do).
void DrawBuilding(Canvas& c, std::string_view kind, int level);

// The building with, for towers, its turning part in place at its mount: the build-bar portrait.
// Drawn at `scale` with the lot's top-left corner at `offset`.
void DrawBuildingPortrait(Canvas& c, std::string_view kind, int level, Vec2 offset, float scale);

void AddBuildingSprites(SpriteCatalog& catalog);

}  // namespace nk::art
