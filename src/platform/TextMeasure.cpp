/*
 * Supplies character widths and line spacing through one process-wide pointer, falling back to a
 * fixed estimate that ignores the glyph except for spaces.
 */
#include "platform/TextMeasure.h"

namespace nk {

namespace {
// Averages of the game's sans-serif face over Latin and Cyrillic letters.
constexpr float kRegularAdvance = 0.60f;
constexpr float kBoldAdvance = 0.68f;
constexpr float kSpaceAdvance = 0.32f;
constexpr float kLineSkip = 1.17f;

TextMeasure*& Installed() {
  static TextMeasure* measure = nullptr;
  return measure;
}
}  // namespace

float TextMeasure::Advance(char32_t codepoint, bool bold) {
  if (codepoint == U' ') return kSpaceAdvance;
  return bold ? kBoldAdvance : kRegularAdvance;
}

float TextMeasure::LineSkip() const { return kLineSkip; }

TextMeasure& TextMeasure::current() {
  static TextMeasure estimate;
  TextMeasure* installed = Installed();
  return installed != nullptr ? *installed : estimate;
}

// Only the pointer is kept, so the measure must outlive its installation; install nullptr before
// destroying it.
void TextMeasure::Install(TextMeasure* measure) { Installed() = measure; }

}  // namespace nk
