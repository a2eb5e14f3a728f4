#include "art/SpriteAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>

namespace nk::art {

SpriteAtlas SpriteAtlas::Build() { return Build(SpriteCatalog::Standard()); }

SpriteAtlas SpriteAtlas::Build(const SpriteCatalog& catalog) {
  SpriteAtlas atlas;
  std::vector<Image> images;
  images.reserve(catalog.Defs().size());
  for (const SpriteDef& def : catalog.Defs()) {
    Canvas canvas(def.width, def.height);
    def.draw(canvas);
    images.push_back(canvas.ToImage());
    SpriteInfo info;
    info.id = def.id;
    info.pivot = def.pivot;
    info.anchor = def.anchor;
    info.pixelsPerUnit = kPixelsPerUnit;
    info.frame = def.frame;
    info.frameCount = def.frameCount;
    atlas.index_.emplace(def.id, atlas.sprites_.size());
    atlas.sprites_.push_back(std::move(info));
  }
  atlas.Pack(images);
  return atlas;
}

void SpriteAtlas::Pack(const std::vector<Image>& images) {
  // Shelf packing, tallest first: sprites come in a handful of heights (tiles, buildings,
  // characters), so shelves fill almost without waste.
  std::vector<std::size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return images[a].Height() > images[b].Height();
  });
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    const int w = images[i].Width() + 2 * kBorder, h = images[i].Height() + 2 * kBorder;
    if (x + w > kMaxSize) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    sprites_[i].rect = {x + kBorder, y + kBorder, images[i].Width(), images[i].Height()};
    x += w;
    shelf = std::max(shelf, h);
  }
  int height = 1;
  while (height < y + shelf) height *= 2;
  assert(height <= kMaxSize && "the atlas outgrew one texture");
  pixels_ = Image(kMaxSize, height);
  for (std::size_t i = 0; i < images.size(); ++i) Place(images[i], sprites_[i].rect.x, sprites_[i].rect.y);
}

void SpriteAtlas::Place(const Image& image, int x, int y) {
  pixels_.Blit(image, x, y);
  const int w = image.Width(), h = image.Height();
  // Extrude: each border pixel repeats the nearest edge pixel of the sprite.
  for (int row = -kBorder; row < h + kBorder; ++row) {
    const int sy = std::clamp(row, 0, h - 1);
    for (int col = -kBorder; col < w + kBorder; ++col) {
      if (row >= 0 && row < h && col >= 0 && col < w) {
        col = w - 1;
        continue;
      }
      const int sx = std::clamp(col, 0, w - 1);
      std::memcpy(pixels_.Pixel(x + col, y + row), image.Pixel(sx, sy), 4);
    }
  }
}

bool SpriteAtlas::Has(std::string_view id) const { return Find(id) != nullptr; }

const SpriteInfo* SpriteAtlas::Find(std::string_view id) const {
  const auto it = index_.find(std::string(id));
  return it == index_.end() ? nullptr : &sprites_[it->second];
}

const SpriteInfo& SpriteAtlas::Get(std::string_view id) const {
  const SpriteInfo* info = Find(id);
  assert(info && "unknown sprite id");
  return *info;
}

SpriteSheet SpriteAtlas::Sheet() const {
  return {{pixels_.Width(), pixels_.Height(), pixels_.Bytes()}, kBorder, sprites_};
}

Image SpriteAtlas::Crop(const SpriteInfo& sprite) const {
  Image out(sprite.rect.w, sprite.rect.h);
  for (int row = 0; row < sprite.rect.h; ++row) {
    std::memcpy(out.Pixel(0, row), pixels_.Pixel(sprite.rect.x, sprite.rect.y + row),
                static_cast<std::size_t>(sprite.rect.w) * 4);
  }
  return out;
}

}  // namespace nk::art
