#pragma once
// Fitting a Text to its rectangle: where its lines break and the size it is drawn at. A text
// with `bestFit` that would spill out of its box at its own size is drawn smaller, down to
// kSmallestScale of it; one that spills even then is drawn at that size and does not fit. The
// renderer and the automation's `ui` report both ask here, with the installed TextMeasure, so
// what a headless run reports is what the window draws.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace nk {

class Text;

struct TextLine {
  size_t begin = 0;  // code point range of the line
  size_t end = 0;
  float width = 0.0f;  // ems
};

class TextFit {
 public:
  static constexpr float kSmallestScale = 0.5f;

  // UTF-8 to code points; a malformed byte reads as U+FFFD.
  static void Decode(std::string_view utf8, std::u32string& out);
  // Breaks at "\n" and, when wrapping, at spaces so that no line is wider than `maxWidth` ems
  // unless one word alone is. Clears `out` first.
  static void BreakLines(const std::u32string& text, bool bold, bool wrap, float maxWidth, std::vector<TextLine>& out);
  // The font size, in canvas units, the text is drawn at in a box of `box` canvas units.
  static float DrawnSize(const Text& text, Vec2 box);
  // Whether the text, drawn at that size, stays inside the box. Empty texts fit.
  static bool Fits(const Text& text, Vec2 box);

 private:
  struct Block {
    float width = 0.0f;   // widest line, canvas units
    float height = 0.0f;  // all lines, canvas units
  };
  static Block Measure(const Text& text, float size, float boxWidth);
  static bool Inside(const Block& block, Vec2 box, float margin);
};

}  // namespace nk
