#pragma once
// The automation name of an interface control or text ("build.LUMBER", "hud.wood", "toast").
// `nightkeep sim` finds controls by these names for `click`, `uipress` and `ui`; the scene lists
// them in creation order. Several objects may share a name (every building's panel has a
// "panel.upgrade"): look-ups prefer a shown one.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class Scene;

// One line of the `ui` report.
struct ControlState {
  std::string name;
  bool visible = false;
  bool interactable = false;
  std::string text;
  std::array<float, 4> rect{};  // x, y, width, height in screen pixels, origin top-left
  bool fits = true;
};

class UiControl : public Behaviour<UiControl> {
 public:
  std::string controlName;

  UiControl() = default;
  explicit UiControl(std::string name) : controlName(std::move(name)) {}

  // Shown, with every ancestor shown.
  bool visible() const;
  // Nothing on it refuses a press: it carries no Button, or its Button is interactable.
  bool interactable() const;
  // Both; `click` only acts on such a control.
  bool clickable() const { return visible() && interactable(); }
  // The Text on this object or, failing that, the first shown one below it (a button's label).
  std::string text() const;
  // Where `click` presses: the centre of its rectangle in screen pixels, or the screen point of
  // its object's position when it has no rectangle.
  Vec2 ScreenCentre() const;
  // The bounds of its rectangle on screen (x, y, width, height in pixels, origin top-left); a
  // control without a rectangle is the empty box at its centre.
  std::array<float, 4> ScreenBounds() const;
  // Every shown text of the control (on its object and below it, short of other controls) fits
  // its own rectangle.
  bool TextsFit() const;

  // The first shown control with that name, else the first hidden one, else nullptr.
  static UiControl* Find(Scene& scene, std::string_view name);
  // Every control of the scene's live objects, in creation order.
  static std::vector<UiControl*> All(Scene& scene);
  static std::vector<ControlState> Report(Scene& scene);
};

}  // namespace nk
