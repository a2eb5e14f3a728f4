#pragma once
// All sprites drawn once and packed into one RGBA8 image (straight alpha) for a single texture.
// Each sprite sits in its own slot with its edge pixels extruded two pixels outwards, so linear
// filtering at any scale samples its own colours and never a neighbour's.
//
// For the renderer: upload Pixels() as one texture (Width() x Height(), RGBA bytes in memory
// order R, G, B, A, pitch Width() * 4), then draw a sprite from Get(id).rect, placing the world
// position at the pivot, at pixelsPerUnit pixels per world unit.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/Image.h"
#include "art/SpriteCatalog.h"

namespace nk::art {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct SpriteInfo {
  std::string id;
  PixelRect rect;  // in atlas pixels, without the extruded border
  Vec2 pivot;      // normalised within rect, from the top-left, y down
  Vec2 anchor;     // attachment point, same convention
  float pixelsPerUnit = kPixelsPerUnit;
  int frame = 0;
  int frameCount = 1;
};

class SpriteAtlas {
 public:
  static constexpr int kMaxSize = 2048;
  static constexpr int kBorder = 2;

  // Draws and packs every sprite of the standard catalogue.
  static SpriteAtlas Build();
  static SpriteAtlas Build(const SpriteCatalog& catalog);

  const Image& Pixels() const { return pixels_; }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }

  bool Has(std::string_view id) const;
  // The sprite must exist.
  const SpriteInfo& Get(std::string_view id) const;
  const SpriteInfo* Find(std::string_view id) const;
  // In catalogue order.
  const std::vector<SpriteInfo>& Sprites() const { return sprites_; }
  // A copy of one sprite's pixels.
  Image Crop(const SpriteInfo& sprite) const;

 private:
  void Pack(const std::vector<Image>& images);
  void Place(const Image& image, int x, int y);

  Image pixels_;
  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace nk::art
