#pragma once
// What the parts of the main menu scene share while it is built (src/scenes/Menu*Part.cpp).
#include <array>

#include "frontend/MenuManager.h"
#include "platform/Math.h"
#include "scenes/UiKit.h"

namespace nk {

class GameObject;
class Scene;
struct MenuSettings;

struct MenuStage {
  const char* name;
  const char* blurb;
  // Said on the card while the stage is locked: how it opens.
  const char* lockNotice;
};

inline constexpr std::array<MenuStage, 4> kMenuStages = {{
    {"Plains", "Green fields and quiet rivers", ""},
    {"Desert", "Dry ground under a burning sun", "Opens when a run on the Plains reaches the night of day 100"},
    {"Island", "A shore ringed by deep water", "Opens when a run in the Desert reaches the night of day 100"},
    {"Village", "Ice, snow and frozen peaks", "Opens when a run on the Island reaches the night of day 100"},
}};
// The Plains card's notice while the Desert is still locked.
inline constexpr const char* kPlainsNotice = "Reach the night of day 100 here to open the Desert";

struct MenuContext {
  Scene& scene;
  GameObject& canvas;
  MenuManager& manager;
  const MenuSettings& settings;
};

namespace menu_ui {
inline constexpr Color kBackdropShade{0.05f, 0.04f, 0.10f, 1.0f};
inline constexpr Color kCard{0.27f, 0.18f, 0.12f, 0.96f};
inline constexpr Color kCardRim{0.62f, 0.45f, 0.22f, 1.0f};
inline constexpr Color kLockShade{0.06f, 0.05f, 0.10f, 0.78f};

inline UiLabelStyle Style(float size, Color color, bool bold) {
  UiLabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  return style;
}
inline UiLabelStyle Wrapped(float size, Color color, bool bold) {
  UiLabelStyle style = Style(size, color, bold);
  style.wrap = true;
  return style;
}
// A dimmed cover over the whole screen that keeps taps off what lies beneath, with a framed
// panel of `size` in the middle.
GameObject& Modal(MenuContext& ctx, const char* name, Vec2 size, GameObject*& panel);
}  // namespace menu_ui

void BuildMenuCards(MenuContext& ctx, GameObject& menu);
void BuildMenuSettings(MenuContext& ctx);
void BuildMenuPrivacy(MenuContext& ctx);
void BuildMenuLoading(MenuContext& ctx);

}  // namespace nk
