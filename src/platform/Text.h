#pragma once
// A text drawn in its object's rectangle, on a screen or a world canvas. The renderer lays out
// `text` (UTF-8; "\n" breaks lines) at fontSize × the frame's pixels per unit, aligned inside
// the rectangle as `alignment` says. A text too big for its rectangle is drawn smaller (down to
// half its size) unless `bestFit` is off; see TextFit.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

// Row-major: UpperLeft … LowerRight. Horizontal part = value % 3 (left, centre, right), vertical
// part = value / 3 (top, middle, bottom).
enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Behaviour<Text> {
 public:
  std::string text;
  Color color = Color::White();  // opacity included; a zero alpha draws nothing
  float fontSize = 24.0f;        // canvas units (line height)
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  // A dark rim around each glyph, for texts over the map.
  bool outline = false;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
  // Break lines at spaces to fit the rectangle's width.
  bool wrap = false;
  // Shrink to stay inside the rectangle rather than spill out of it.
  bool bestFit = true;
  // Texts let taps through to what lies beneath unless they are made hit-testable.
  bool raycastTarget = false;

  Text() = default;
  explicit Text(std::string initial) : text(std::move(initial)) {}
};

}  // namespace nk
