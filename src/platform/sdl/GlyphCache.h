#pragma once
// Glyphs rendered by SDL_ttf once and kept in the shared texture's glyph area, so a text costs one
// quad per glyph in the common batch and never a texture of its own. Faces are opened at a ladder
// of pixel sizes and drawn scaled to the exact size asked (always down from the next rung, which
// keeps them sharp); an outlined variant of each face carries the dark rim of texts over the map.
// When the area fills up it is cleared and refilled with what the next texts need.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/AtlasTexture.h"

typedef struct _TTF_Font TTF_Font;

namespace nk::sdl {

struct Glyph {
  UvRect uv;
  // The glyph image in face pixels: its offset from the pen position and the line's top, its size.
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  float advance = 0.0f;
  bool visible = false;
};

// A face at one rung of the ladder and the factor from its pixels to the wanted ones.
struct FaceChoice {
  int face = -1;
  float scale = 1.0f;
  float lineSkip = 0.0f;  // face pixels
  float outline = 0.0f;   // face pixels of rim
};

class GlyphCache {
 public:
  static constexpr const char* kRegular = "DejaVuSans.ttf";
  static constexpr const char* kBold = "DejaVuSans-Bold.ttf";

  // Looks for the fonts in each folder in turn.
  GlyphCache(AtlasTexture& texture, std::vector<std::string> fontFolders);
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;
  ~GlyphCache();

  // The first folder's copy of the font file, or "" when none has it.
  static std::string FindFont(const std::vector<std::string>& folders, const char* file);

  bool ok() const { return !fontPath_[0].empty(); }
  SDL_Texture* texture() const { return texture_->texture(); }
  // Called before the glyph area is cleared, so quads already queued are drawn first.
  void SetBeforeClear(std::function<void()> beforeClear) { beforeClear_ = std::move(beforeClear); }

  // The face to draw `pixelSize` pixels from; face -1 when no font could be opened.
  FaceChoice Choose(bool bold, float pixelSize);
  // The glyph of `codepoint` in `face` (a '?' for characters the font lacks).
  const Glyph& Get(int face, char32_t codepoint, bool outline);
  // Drops every cached glyph (the texture lost them).
  void Clear();

 private:
  // A rung of the ladder: the sizes its glyphs are rendered at.
  struct Face {
    bool bold = false;
    int size = 0;
    int outline = 0;
    float lineSkip = 0.0f;
  };
  // One open font per weight, plain and outlined, set to whichever rung renders next: a font
  // opened at every rung would hold its own copy of the font's tables, 400 KB each.
  struct Font {
    TTF_Font* ttf = nullptr;
    int size = 0;
    int outline = 0;
  };
  static int Rung(float pixelSize);
  int OpenFace(bool bold, int rung);
  bool OpenFonts(const Face& face);
  // The weight's font set to the face's size (and outline).
  TTF_Font* At(const Face& face, bool outlined);
  Glyph Render(const Face& face, char32_t codepoint, bool outline);
  bool Reserve(int w, int h, PixelRect& at);

  AtlasTexture* texture_;
  std::string fontPath_[2];
  std::unordered_map<int, int> faceIndex_;  // (bold, rung) → faces_
  std::vector<Face> faces_;
  Font fonts_[2][2];  // [bold][outlined]
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::function<void()> beforeClear_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace nk::sdl
