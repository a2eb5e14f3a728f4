/*
 * Sizing starts in DrawnSize, which measures a text at its own font size and then at smaller ones
 * until the block fits the box. Each measurement decodes the UTF-8, breaks it into lines and sums
 * character advances from the current TextMeasure. Widths stay in ems until Measure multiplies
 * them by the size. Fits repeats the measurement at the size DrawnSize chose, so both answers
 * follow the same line breaks.
 */
#include "platform/TextFit.h"

#include <algorithm>

#include "platform/Text.h"
#include "platform/TextMeasure.h"

namespace nk {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
// Shrinking aims a little inside the box: the window's hinted glyphs may come out a hair wider
// than the measure says.
constexpr float kShrinkMargin = 0.97f;
constexpr float kShrinkStep = 0.95f;

float Width(const std::u32string& text, bool bold, size_t begin, size_t end) {
  TextMeasure& measure = TextMeasure::current();
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) width += measure.Advance(text[i], bold);
  return width;
}

// The end of the paragraph counts as a break too, so the last word is tested like the others. With
// advances of 0.6 and spaces of 0.32, "aa bb cc" in 3 ems breaks before "cc": "aa bb" takes 2.72,
// the whole 4.24.
void WrapParagraph(const std::u32string& text, bool bold, size_t begin, size_t end, float maxWidth,
                   std::vector<TextLine>& out) {
  size_t lineStart = begin;
  size_t lastBreak = begin;  // a space where the line may end
  for (size_t i = begin; i <= end; ++i) {
    if (i < end && text[i] != U' ') continue;
    // Without the second condition, a first word wider than the box would push an empty line
    // before itself.
    if (Width(text, bold, lineStart, i) > maxWidth && lastBreak > lineStart) {
      out.push_back({lineStart, lastBreak, Width(text, bold, lineStart, lastBreak)});
      lineStart = lastBreak + 1;
    }
    lastBreak = i;
  }
  out.push_back({lineStart, end, Width(text, bold, lineStart, end)});
}
}  // namespace

void TextFit::Decode(std::string_view utf8, std::u32string& out) {
  out.clear();
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte, or a sequence cut short by the end of the text, costs one
    // replacement character and one byte.
    if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0xD0 0x96 gives 0x10, then 0x10 << 6 | 0x16 =
    // 0x416.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : kReplacement);
    // After a bad sequence only the lead byte is skipped, so 0xD0 followed by "A" still yields the
    // "A".
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
  }
}

void TextFit::BreakLines(const std::u32string& text, bool bold, bool wrap, float maxWidth, std::vector<TextLine>& out) {
  out.clear();
  size_t begin = 0;
  // Running one past the last character closes the final line; an empty text gives one empty line,
  // and so does a trailing "\n".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != U'\n') continue;
    if (wrap) {
      WrapParagraph(text, bold, begin, i, maxWidth, out);
    } else {
      out.push_back({begin, i, Width(text, bold, begin, i)});
    }
    begin = i + 1;
  }
}

TextFit::Block TextFit::Measure(const Text& text, float size, float boxWidth) {
  // One text is measured at a time (the engine is single-threaded), so the buffers are reused.
  static std::u32string codepoints;
  static std::vector<TextLine> lines;
  Decode(text.text, codepoints);
  // The box width in ems grows as the size shrinks (240 units are 10 ems at 24, 20 at 12), so
  // lines must be broken afresh for every size.
  BreakLines(codepoints, text.bold, text.wrap, boxWidth / size, lines);
  Block block;
  for (const TextLine& line : lines) block.width = std::max(block.width, line.width * size);
  block.height = static_cast<float>(lines.size()) * TextMeasure::current().LineSkip() * size;
  return block;
}

bool TextFit::Inside(const Block& block, Vec2 box, float margin) {
  return block.width <= box.x * margin && block.height <= box.y * margin;
}

float TextFit::DrawnSize(const Text& text, Vec2 box) {
  if (!text.bestFit || text.text.empty() || text.fontSize <= 0.0f || box.x <= 0.0f || box.y <= 0.0f) {
    return text.fontSize;
  }
  if (Inside(Measure(text, text.fontSize, box.x), box, 1.0f)) return text.fontSize;
  const float smallest = text.fontSize * kSmallestScale;
  float size = text.fontSize * kShrinkStep;
  while (size > smallest && !Inside(Measure(text, size, box.x), box, kShrinkMargin)) size *= kShrinkStep;
  // The step can overshoot the floor: from 24, the fourteenth step gives about 11.7, which is
  // raised to 12.
  return std::max(size, smallest);
}

bool TextFit::Fits(const Text& text, Vec2 box) {
  if (text.text.empty()) return true;
  // The full box is used here, so a text at the smallest size may fit although it missed the
  // shrink margin.
  return Inside(Measure(text, DrawnSize(text, box), box.x), box, 1.0f);
}

}  // namespace nk
