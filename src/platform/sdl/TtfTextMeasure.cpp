/*
 * Measures characters and line height with real font files, in ems, so that one measurement serves
 * any text size. Slot 0 holds the regular font and slot 1 the bold one, each with its own cache of
 * advances. Without a regular font, the base class's estimates step in.
 */
#include "platform/sdl/TtfTextMeasure.h"

#include <SDL_ttf.h>

#include "platform/sdl/GlyphCache.h"

namespace nk::sdl {

namespace {
// Large enough that whole-pixel advances are exact to a fraction of a percent.
constexpr int kMeasureSize = 96;
}  // namespace

TtfTextMeasure::TtfTextMeasure(const std::vector<std::string>& fontFolders) {
  // SDL_ttf counts its starts, so this one is matched by a TTF_Quit in the destructor and leaves
  // other users running.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) return;
  const char* files[2] = {GlyphCache::kRegular, GlyphCache::kBold};
  for (int i = 0; i < 2; ++i) {
    const std::string path = GlyphCache::FindFont(fontFolders, files[i]);
    if (path.empty()) continue;
    fonts_[i] = TTF_OpenFont(path.c_str(), kMeasureSize);
    if (fonts_[i] != nullptr) TTF_SetFontHinting(fonts_[i], TTF_HINTING_LIGHT);
  }
}

TtfTextMeasure::~TtfTextMeasure() {
  // Uninstalled first, so that the current measure does not point at a destroyed object.
  if (&TextMeasure::current() == this) TextMeasure::Install(nullptr);
  for (TTF_Font* font : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

float TtfTextMeasure::Advance(char32_t codepoint, bool bold) {
  // Bold text without a bold font uses the regular font and shares its cache.
  const int index = bold && fonts_[1] != nullptr ? 1 : 0;
  TTF_Font* font = fonts_[index];
  if (font == nullptr) return TextMeasure::Advance(codepoint, bold);
  auto& cache = advances_[index];
  if (const auto it = cache.find(codepoint); it != cache.end()) return it->second;
  // Characters the font lacks are drawn as '?'.
  const char32_t drawn = TTF_GlyphIsProvided32(font, codepoint) != 0 ? codepoint : U'?';
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(font, drawn, &minX, &maxX, &minY, &maxY, &advance);
  // An advance of 48 pixels at size 96 is 0.5 em.
  const float ems = static_cast<float>(advance) / static_cast<float>(kMeasureSize);
  // Stored under the requested character, even if '?' was measured for it, so the next lookup
  // finds it.
  cache.emplace(codepoint, ems);
  return ems;
}

float TtfTextMeasure::LineSkip() const {
  if (fonts_[0] == nullptr) return TextMeasure::LineSkip();
  return static_cast<float>(TTF_FontLineSkip(fonts_[0])) / static_cast<float>(kMeasureSize);
}

}  // namespace nk::sdl
