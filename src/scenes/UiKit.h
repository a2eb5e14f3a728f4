#pragma once
// Small builders for the interface of the stage and start screens: panels, icons, labels and
// buttons with the game's look, placed on a 1280×720 reference canvas. Texts given here are
// English and are shown through the localisation tables; numbers are written by the game.
#include <functional>
#include <optional>
#include <string>

#include "platform/Math.h"
#include "platform/Text.h"

namespace nk {

class Scene;
class GameObject;
class Text;
class Button;
class Image;

// Where an element sits in its parent. By default the element's own point that sits on the anchor
// is the anchor's point of the element (a top-left anchor places the element's top-left corner);
// `Centred` places the element's centre there instead.
struct UiPlace {
  Vec2 anchor{0.5f, 0.5f};  // the point of the parent it hangs from (0..1, origin bottom-left)
  Vec2 position{};          // offset from that point, canvas units
  Vec2 size{100.0f, 100.0f};
  std::optional<Vec2> pivot{};
};

inline UiPlace Centred(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, position, size, Vec2{0.5f, 0.5f}}; }

struct UiLabelStyle {
  float fontSize = 24.0f;
  Color color = Color::White();
  bool bold = false;
  bool outline = true;
  int alignment = 4;  // TextAlign value; 4 is centred
  bool wrap = false;
};

namespace ui {

// The alignments labels use besides the centred default, as UiLabelStyle stores them.
inline constexpr int kAlignLeft = static_cast<int>(TextAlign::MiddleLeft);
inline constexpr int kAlignRight = static_cast<int>(TextAlign::MiddleRight);

// Colours of the game's interface.
inline constexpr Color kWood{0.36f, 0.24f, 0.15f, 0.94f};
inline constexpr Color kWoodDark{0.22f, 0.14f, 0.09f, 0.96f};
inline constexpr Color kParchment{0.93f, 0.86f, 0.70f, 1.0f};
inline constexpr Color kGold{1.0f, 0.84f, 0.35f, 1.0f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Color kGreenButton{0.27f, 0.56f, 0.25f, 1.0f};
inline constexpr Color kRedButton{0.66f, 0.22f, 0.18f, 1.0f};
inline constexpr Color kBlueButton{0.27f, 0.42f, 0.68f, 1.0f};

inline UiLabelStyle Style(float size, Color color = Color::White(), bool bold = false, int alignment = 4) {
  UiLabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  style.alignment = alignment;
  return style;
}

// A screen canvas object drawn above canvases of lower order.
GameObject& ScreenCanvas(Scene& scene, const std::string& name, int sortingOrder);
// A plain object with a rectangle (a group).
GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, const UiPlace& place);
// A rounded rectangle; `hitTestable` false lets taps through.
GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name, const UiPlace& place, Color color,
                  float cornerRadius = 14.0f, bool hitTestable = true);
// A full-parent rectangle.
GameObject& Cover(Scene& scene, GameObject& parent, const std::string& name, Color color, bool hitTestable);
// An atlas sprite.
Image& Sprite(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
              const UiPlace& place, bool hitTestable = false);
// A text the game writes (numbers, counters); `controlName` non-empty names it for automation.
Text& Label(Scene& scene, GameObject& parent, const std::string& controlName, const UiPlace& place,
            const UiLabelStyle& style);
// A fixed English text shown translated.
Text& Caption(Scene& scene, GameObject& parent, const std::string& english, const UiPlace& place,
              const UiLabelStyle& style);
// A named text in the current language: `english` shown translated, kept up with language changes.
Text& NamedCaption(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& english,
                   const UiPlace& place, const UiLabelStyle& style);
// A group stretched over its whole parent.
GameObject& Fill(Scene& scene, GameObject& parent, const std::string& name);
// A named button with a coloured face and an English caption.
// Every button sounds its cue when it acts: the interface click unless it names another.
inline constexpr const char* kClickCue = "Default_Click";
Button& TextButton(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& english,
                   const UiPlace& place, Color face, std::function<void()> onClick, const char* cue = kClickCue);
// A named button drawn by an atlas sprite.
Button& IconButton(Scene& scene, GameObject& parent, const std::string& controlName, const std::string& sprite,
                   const UiPlace& place, std::function<void()> onClick, const char* cue = kClickCue);

}  // namespace ui
}  // namespace nk
