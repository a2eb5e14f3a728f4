#pragma once
// All sprites drawn once and packed into one RGBA8 image (straight alpha) for a single texture.
// Each sprite sits in its own slot with its edge pixels extruded two pixels outwards, so linear
// filtering at any scale samples its own colours and never a neighbour's.
//
// The renderer receives it as a plain SpriteSheet (Sheet()): one texture, each sprite drawn from
// its rect with the world position at the pivot, at pixelsPerUnit pixels per world unit.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "art/Image.h"
#include "art/SpriteCatalog.h"
#include "platform/SpriteSheet.h"

namespace nk::art {

using SpriteInfo = SpriteRecord;

class SpriteAtlas {
 public:
  static constexpr int kMaxSize = 2048;
  static constexpr int kBorder = 2;
  // The most pixels drawn as one piece of work; larger sprites are drawn in bands of rows.
  static constexpr int kBandPixels = 65536;

  // Draws and packs every sprite of the standard catalogue. With more than one worker the
  // sprites are drawn on that many threads at once (this one among them); the picture is the same.
  static SpriteAtlas Build(int workers = 1);
  static SpriteAtlas Build(const SpriteCatalog& catalog, int workers = 1);

  const Image& Pixels() const { return pixels_; }
  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }

  bool Has(std::string_view id) const;
  // The sprite must exist.
  const SpriteInfo& Get(std::string_view id) const;
  const SpriteInfo* Find(std::string_view id) const;
  // In catalogue order.
  const std::vector<SpriteInfo>& Sprites() const { return sprites_; }
  // The pixels and sprite records as the renderer takes them.
  SpriteSheet Sheet() const;
  // The same with the pixels moved out: the atlas keeps its records but no longer its image.
  SpriteSheet TakeSheet();
  // A copy of one sprite's pixels.
  Image Crop(const SpriteInfo& sprite) const;

 private:
  // Gives every sprite its slot and makes the blank image they are drawn into.
  void Pack(const std::vector<SpriteDef>& defs);
  void Draw(const std::vector<SpriteDef>& defs, int workers);
  // Copies the rows of a sprite from `firstRow` on into its slot, with their share of the border.
  void Place(const Image& rows, const PixelRect& slot, int firstRow);

  Image pixels_;
  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace nk::art
