#pragma once
// How wide the renderer draws each character, so texts can be fitted to their boxes by the game
// itself (and by headless runs, which draw nothing). Widths are in ems: a character drawn at a
// pixel size of S is advance × S pixels wide, and consecutive lines lie lineSkip × S apart.
// The window installs the measure of its own fonts; without one, an even estimate of the game's
// font stands in.
#include <string_view>

namespace nk {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;

  virtual float Advance(char32_t codepoint, bool bold);
  virtual float LineSkip() const;

  // The installed measure, or the estimate when none is installed.
  static TextMeasure& current();
  // nullptr goes back to the estimate.
  static void Install(TextMeasure* measure);
};

}  // namespace nk
