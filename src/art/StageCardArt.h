#pragma once
// The stage cards' pictures (menu.card.1 .. menu.card.4): a small view of each stage's ground
// painted with the map's own tiles, trees, stones and gems, and a castle standing on it, so a
// card shows what playing the stage looks like. Needs the terrain, content and building sprites
// in the catalog first.
#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kCardPictureWidth = 288;
inline constexpr int kCardPictureHeight = 162;

void AddStageCardSprites(SpriteCatalog& catalog);

}  // namespace nk::art
