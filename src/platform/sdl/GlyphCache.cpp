/*
 * Picks a font size for each text, renders glyphs on first use and packs them in shelves into the
 * atlas's glyph area. A caller takes a face from Choose and, if its index is not negative, passes
 * it to Get, which looks in the map and otherwise goes through Render, Reserve and Upload. When
 * the shelves are full, Reserve runs the callback, empties map and area and starts again at the
 * top. A reference from Get therefore lasts only until a later Get clears the cache.
 */
#include "platform/sdl/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace nk::sdl {

namespace {

// Face sizes in pixels; a text is drawn from the smallest rung at least as large as it needs.
constexpr std::array<int, 26> kRungs{8,  9,  10, 11, 12, 13, 14, 16, 18,  20,  22,  24,  27,
                                     30, 34, 38, 42, 48, 54, 60, 68, 76, 86, 96, 108, 120};
// An empty pixel after each glyph keeps a neighbour from bleeding in when glyphs are drawn scaled.
constexpr int kPadding = 1;

std::uint64_t GlyphKey(int face, char32_t codepoint, bool outline) {
  // The codepoint takes the low 32 bits, the outline flag bit 32 and the face the bits above: face
  // 2, outlined, 'A' gives 0x500000041.
  return (static_cast<std::uint64_t>(face) << 33) | (static_cast<std::uint64_t>(outline) << 32) | codepoint;
}

}  // namespace

std::string GlyphCache::FindFont(const std::vector<std::string>& folders, const char* file) {
  for (const std::string& folder : folders) {
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    // With an error code, exists() reports a folder it cannot read as a miss and does not throw.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return path.string();
  }
  return {};
}

GlyphCache::GlyphCache(AtlasTexture& texture, std::vector<std::string> fontFolders) : texture_(&texture) {
  fontPath_[0] = FindFont(fontFolders, kRegular);
  fontPath_[1] = FindFont(fontFolders, kBold);
  if (fontPath_[0].empty()) Log::Error("font {} not found; texts are not drawn", kRegular);
  if (fontPath_[1].empty()) fontPath_[1] = fontPath_[0];
  Clear();
}

GlyphCache::~GlyphCache() {
  for (auto& weight : fonts_) {
    for (Font& font : weight) {
      if (font.ttf != nullptr) TTF_CloseFont(font.ttf);
    }
  }
}

int GlyphCache::Rung(float pixelSize) {
  // The search needs kRungs in ascending order. The small tolerance lets 12.04 use the 12 px rung,
  // while 12.2 rounds up to 13.
  const auto it = std::lower_bound(kRungs.begin(), kRungs.end(), static_cast<int>(std::ceil(pixelSize - 0.05f)));
  // Sizes above the last rung use it anyway, and Choose then returns a scale above 1: 240 px gives
  // 2.
  return it == kRungs.end() ? static_cast<int>(kRungs.size()) - 1 : static_cast<int>(it - kRungs.begin());
}

int GlyphCache::OpenFace(bool bold, int rung) {
  const int key = rung * 2 + (bold ? 1 : 0);
  if (const auto it = faceIndex_.find(key); it != faceIndex_.end()) return it->second;
  Face face;
  face.bold = bold;
  face.size = kRungs[static_cast<size_t>(rung)];
  // The rim is a twelfth of the size, at least one pixel: 1 at 8 px, 3 at 30 px, 10 at 120 px.
  face.outline = std::max(1, static_cast<int>(std::lround(face.size / 12.0f)));
  int index = -1;
  if (OpenFonts(face)) {
    face.lineSkip = static_cast<float>(TTF_FontLineSkip(At(face, false)));
    faces_.push_back(face);
    index = static_cast<int>(faces_.size()) - 1;
  }
  // A failure is stored as -1 too, so a font that does not open is not tried and logged again for
  // every text.
  faceIndex_[key] = index;
  return index;
}

bool GlyphCache::OpenFonts(const Face& face) {
  Font (&weight)[2] = fonts_[face.bold ? 1 : 0];
  // Later rungs of the same weight find both fonts open and leave the change of size to At.
  if (weight[0].ttf != nullptr && weight[1].ttf != nullptr) return true;
  const std::string& path = fontPath_[face.bold ? 1 : 0];
  for (Font& font : weight) {
    if (font.ttf == nullptr) font.ttf = TTF_OpenFont(path.c_str(), face.size);
    if (font.ttf == nullptr) {
      Log::Error("cannot open {} at {} px: {}", path, face.size, TTF_GetError());
      return false;
    }
    font.size = face.size;
    TTF_SetFontHinting(font.ttf, TTF_HINTING_LIGHT);
  }
  return true;
}

TTF_Font* GlyphCache::At(const Face& face, bool outlined) {
  Font& font = fonts_[face.bold ? 1 : 0][outlined ? 1 : 0];
  // A new size or outline makes SDL_ttf drop its own glyph cache, so each is set only when it
  // differs. The returned font keeps this setting until the next At for the same weight and
  // variant.
  if (font.size != face.size) {
    TTF_SetFontSize(font.ttf, face.size);
    font.size = face.size;
  }
  // The plain font's outline stays 0, so metrics and line skip read from it contain no rim.
  if (outlined && font.outline != face.outline) {
    TTF_SetFontOutline(font.ttf, face.outline);
    font.outline = face.outline;
  }
  return font.ttf;
}

FaceChoice GlyphCache::Choose(bool bold, float pixelSize) {
  if (!ok()) return {};
  const int rung = Rung(pixelSize);
  const int index = OpenFace(bold, rung);
  if (index < 0) return {};
  const Face& face = faces_[static_cast<size_t>(index)];
  // 20.5 px picks the 22 px rung and a scale of about 0.93.
  return {index, pixelSize / static_cast<float>(face.size), face.lineSkip, static_cast<float>(face.outline)};
}

const Glyph& GlyphCache::Get(int face, char32_t codepoint, bool outline) {
  const std::uint64_t key = GlyphKey(face, codepoint, outline);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const Face& f = faces_[static_cast<size_t>(face)];
  // A character the font lacks shares the cached '?'. The test against '?' itself ends the
  // recursion when the font lacks that as well.
  if (TTF_GlyphIsProvided32(At(f, false), codepoint) == 0 && codepoint != U'?') return Get(face, U'?', outline);
  Glyph glyph = Render(f, codepoint, outline);
  // Stored after Render, which may clear the whole map through Reserve; an entry made earlier
  // would be lost.
  return glyphs_.insert_or_assign(GlyphKey(face, codepoint, outline), glyph).first->second;
}

Glyph GlyphCache::Render(const Face& face, char32_t codepoint, bool outline) {
  Glyph glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // Measured on the plain font, so the outlined and plain glyphs of a character advance by the
  // same amount and stay aligned.
  TTF_GlyphMetrics32(At(face, false), codepoint, &minX, &maxX, &minY, &maxY, &advance);
  glyph.advance = static_cast<float>(advance);
  if (maxX <= minX || maxY <= minY) return glyph;  // a space
  TTF_Font* font = At(face, outline);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return glyph;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return glyph;
  PixelRect at;
  if (Reserve(rgba->w, rgba->h, at)) {
    texture_->Upload(at, rgba->pixels, rgba->pitch);
    // The surface starts at the pen (or further left for a glyph overhanging it) and at the top
    // of the line; an outlined one reaches `outline` further on every side.
    const float rim = outline ? static_cast<float>(face.outline) : 0.0f;
    glyph.uv = texture_->ToUv(at);
    // An overhang of minX = -2 with a rim of 3 gives -5; a minX of 4 gives -3, because the blank
    // columns after the pen are part of the surface.
    glyph.x = static_cast<float>(std::min(0, minX)) - rim;
    glyph.y = -rim;
    glyph.w = static_cast<float>(rgba->w);
    glyph.h = static_cast<float>(rgba->h);
    glyph.visible = true;
  }
  SDL_FreeSurface(rgba);
  return glyph;
}

bool GlyphCache::Reserve(int w, int h, PixelRect& at) {
  const PixelRect area = texture_->glyphArea();
  // A glyph too large for even an empty area is refused here, since clearing would not make room;
  // it keeps its advance but stays invisible.
  if (w + kPadding > area.w || h + kPadding > area.h) return false;
  if (shelfX_ + w + kPadding > area.w) {
    shelfX_ = 0;
    shelfY_ += shelfH_ + kPadding;
    shelfH_ = 0;
  }
  // Checked after the wrap, which may just have moved shelfY_ down. After Clear the glyph goes to
  // the area's top-left corner, where the first test has shown that it fits.
  if (shelfY_ + h + kPadding > area.h) {
    if (beforeClear_) beforeClear_();
    Clear();
  }
  at = {area.x + shelfX_, area.y + shelfY_, w, h};
  shelfX_ += w + kPadding;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

void GlyphCache::Clear() {
  // Faces and their index are kept, so a face number from Choose remains valid after a clear.
  glyphs_.clear();
  texture_->ClearGlyphArea();
  shelfX_ = 0;
  shelfY_ = 0;
  shelfH_ = 0;
}

}  // namespace nk::sdl
