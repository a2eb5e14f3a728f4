#pragma once
// The main menu's own pictures (menu.*): the night backdrop behind the menu (menu.backdrop: a
// starry sky over dark hills with a keep on its crag, wide enough for the widest phone screens),
// the campfire before it (menu.fire), the crest behind the title (menu.crest), page arrows
// (menu.arrow.left, menu.arrow.right), the padlock of a locked stage (menu.lock), and the gear,
// door and link icons of the menu's small buttons (menu.gear, menu.door, menu.globe,
// menu.social).
#include "art/SpriteCatalog.h"

namespace nk::art {

inline constexpr int kBackdropWidth = 1000;
inline constexpr int kBackdropHeight = 450;

void AddMenuSprites(SpriteCatalog& catalog);

}  // namespace nk::art
