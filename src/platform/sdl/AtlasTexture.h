#pragma once
// The one texture everything on screen is drawn from, so a frame batches into few draw calls:
// - the sprite sheet, as the art code packed it;
// - under it, mirror images of the characters (zombies, the hero, soldiers), which turn left and
//   right by a negative x scale: a mirrored character then draws as a plain copy, which the
//   software renderer does several times faster than a flipped one;
// - under those, the glyph area that the text cache fills as texts appear.
// Plain shapes (panels, bars, beams) use no texture at all.
//
// The sheet is drawn by a source function: once at the start, and again only if the device loses
// its textures. Its pixels are let go once uploaded, since keeping them would double the atlas's
// memory.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/RgbaImage.h"
#include "platform/SpriteSheet.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace nk::sdl {

// Normalised texture coordinates, v growing downwards as in the texture.
struct UvRect {
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

struct AtlasSprite {
  UvRect uv;
  UvRect mirrored;  // the mirror image's own upright coordinates
  bool hasMirror = false;
};

using SheetSource = std::function<SpriteSheet()>;

class AtlasTexture {
 public:
  static constexpr int kGlyphAreaHeight = 1024;

  AtlasTexture(SDL_Renderer* renderer, SheetSource sheet);
  AtlasTexture(const AtlasTexture&) = delete;
  AtlasTexture& operator=(const AtlasTexture&) = delete;
  ~AtlasTexture();

  bool ok() const { return texture_ != nullptr; }
  SDL_Texture* texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // nullptr for an id the sheet lacks.
  const AtlasSprite* Find(const std::string& id) const;
  // The glyph area in texture pixels.
  PixelRect glyphArea() const { return glyphArea_; }
  // Copies RGBA pixels into the texture; the rectangle must lie in the glyph area.
  void Upload(const PixelRect& rect, const void* rgba, int pitch);
  // Clears the glyph area (the text cache starts over).
  void ClearGlyphArea();
  UvRect ToUv(const PixelRect& rect) const;
  // Draws and uploads the sheet again (after the device lost its textures); the glyph area starts
  // empty.
  void Restore();

 private:
  struct MirrorSlot {
    const SpriteRecord* sprite;
    PixelRect rect;  // with the extruded border
  };
  static bool Mirrors(std::string_view id);
  static std::vector<MirrorSlot> PlaceMirrors(const SpriteSheet& sheet, int& bottom);
  void Load();
  // The mirror rows, from the sheet's bottom to `bottom`.
  RgbaImage Mirrors(const SpriteSheet& sheet, const std::vector<MirrorSlot>& slots, int bottom);
  bool CreateTexture();

  SDL_Renderer* renderer_;
  SheetSource sheet_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::unordered_map<std::string, AtlasSprite> sprites_;
  PixelRect glyphArea_;
};

}  // namespace nk::sdl
