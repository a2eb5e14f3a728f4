#include "art/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <numeric>
#include <thread>
#include <utility>

namespace nk::art {

SpriteAtlas SpriteAtlas::Build(int workers) { return Build(SpriteCatalog::Standard(), workers); }

SpriteAtlas SpriteAtlas::Build(const SpriteCatalog& catalog, int workers) {
  SpriteAtlas atlas;
  for (const SpriteDef& def : catalog.Defs()) {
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
  atlas.Pack(catalog.Defs());
  atlas.Draw(catalog.Defs(), workers);
  return atlas;
}

void SpriteAtlas::Pack(const std::vector<SpriteDef>& defs) {
  // Shelf packing, tallest first: sprites come in a handful of heights (tiles, buildings,
  // characters), so shelves fill almost without waste.
  std::vector<std::size_t> order(defs.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return defs[a].height > defs[b].height; });
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    const int w = defs[i].width + 2 * kBorder, h = defs[i].height + 2 * kBorder;
    if (x + w > kMaxSize) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    sprites_[i].rect = {x + kBorder, y + kBorder, defs[i].width, defs[i].height};
    x += w;
    shelf = std::max(shelf, h);
  }
  int height = 1;
  while (height < y + shelf) height *= 2;
  assert(height <= kMaxSize && "the atlas outgrew one texture");
  pixels_ = Image(kMaxSize, height);
}

// Each band of rows is drawn on its own canvas and lands in its own part of its slot, borders
// included, so workers never write to the same pixels; the art code keeps no state between
// drawings. Large sprites are cut into bands so no one of them holds the others up, and the
// largest pieces go first.
void SpriteAtlas::Draw(const std::vector<SpriteDef>& defs, int workers) {
  struct Band {
    std::size_t sprite;
    int firstRow, rowCount;
  };
  std::vector<Band> bands;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const int rows = std::max(1, kBandPixels / std::max(1, defs[i].width));
    for (int first = 0; first < defs[i].height; first += rows) bands.push_back({i, first, std::min(rows, defs[i].height - first)});
  }
  std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) {
    return a.rowCount * defs[a.sprite].width > b.rowCount * defs[b.sprite].width;
  });
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < bands.size(); i = next++) {
      const Band& band = bands[i];
      const SpriteDef& def = defs[band.sprite];
      Canvas canvas(def.width, def.height, band.firstRow, band.rowCount);
      def.draw(canvas);
      Place(canvas.ToImage(), sprites_[band.sprite].rect, band.firstRow);
    }
  };
  std::vector<std::thread> helpers;
  for (int i = 1; i < workers; ++i) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
}

void SpriteAtlas::Place(const Image& rows, const PixelRect& slot, int firstRow) {
  const int x = slot.x, y = slot.y + firstRow;
  pixels_.Blit(rows, x, y);
  const int w = rows.Width(), h = rows.Height();
  // Extrude: each border pixel repeats the nearest edge pixel of the sprite. A band does the
  // sides of its own rows; the first and the last also do the rows above and below the sprite.
  const int from = firstRow == 0 ? -kBorder : 0;
  const int to = firstRow + h == slot.h ? h + kBorder : h;
  for (int row = from; row < to; ++row) {
    const int sy = std::clamp(row, 0, h - 1);
    for (int col = -kBorder; col < w + kBorder; ++col) {
      if (row >= 0 && row < h && col >= 0 && col < w) {
        col = w - 1;
        continue;
      }
      const int sx = std::clamp(col, 0, w - 1);
      std::memcpy(pixels_.Pixel(x + col, y + row), rows.Pixel(sx, sy), 4);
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

SpriteSheet SpriteAtlas::TakeSheet() {
  const int width = pixels_.Width(), height = pixels_.Height();
  return {{width, height, pixels_.TakeBytes()}, kBorder, sprites_};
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
