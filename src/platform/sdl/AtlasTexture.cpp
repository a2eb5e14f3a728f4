/*
 * Builds one static texture with the sheet at the top, flipped character copies under it and a
 * cleared glyph strip at the bottom, and maps sprite ids to texture coordinates. Load does this
 * for both the constructor and Restore. It places the copies before anything else, because the
 * texture's height, and with it each normalised v, depends on where they end. The pixel buffers
 * are local to Load, so Restore has to run the sheet source again.
 */
#include "platform/sdl/AtlasTexture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace nk::sdl {

namespace {
constexpr int kGap = 1;
}  // namespace

AtlasTexture::AtlasTexture(SDL_Renderer* renderer, SheetSource sheet) : renderer_(renderer), sheet_(std::move(sheet)) {
  Load();
}

AtlasTexture::~AtlasTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool AtlasTexture::Mirrors(std::string_view id) {
  return id.starts_with("zombie.") || id.starts_with("hero.") || id.starts_with("soldier.");
}

// Shelf-packs the characters' mirror images (with their extruded borders) under the atlas.
std::vector<AtlasTexture::MirrorSlot> AtlasTexture::PlaceMirrors(const SpriteSheet& sheet, int& bottom) {
  std::vector<MirrorSlot> slots;
  const int border = sheet.border;
  // A sheet 512 pixels high puts the first shelf at y = 513, one gap row below it.
  int x = 0, y = sheet.pixels.height + kGap, shelf = 0;
  for (const SpriteRecord& s : sheet.sprites) {
    if (!Mirrors(s.id)) continue;
    const int w = s.rect.w + 2 * border, h = s.rect.h + 2 * border;
    // A slot that would cross the right edge opens a new shelf below the tallest slot of this one:
    // at width 100, x = 60 and w = 41 give 101 and wrap.
    if (x + w > sheet.pixels.width) {
      x = 0;
      y += shelf + kGap;
      shelf = 0;
    }
    // The slot points into sheet.sprites, so it is valid only as long as the sheet; Load keeps
    // both as locals.
    slots.push_back({&s, {x, y, w, h}});
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  bottom = y + shelf + kGap;
  return slots;
}

void AtlasTexture::Load() {
  const SpriteSheet sheet = sheet_();
  int bottom = 0;
  const std::vector<MirrorSlot> slots = PlaceMirrors(sheet, bottom);
  width_ = sheet.pixels.width;
  height_ = bottom + kGlyphAreaHeight;
  glyphArea_ = {0, bottom, width_, kGlyphAreaHeight};
  sprites_.clear();
  // ToUv divides by width_ and height_, so both must have their final values before this loop.
  for (const SpriteRecord& s : sheet.sprites) sprites_[s.id].uv = ToUv(s.rect);
  // Adds to the entries made just above, and runs before the texture exists, so Find has its
  // coordinates even if creation fails.
  const RgbaImage mirrors = Mirrors(sheet, slots, bottom);
  if (!CreateTexture()) return;
  // The sheet's rows first, the same width, then the mirror rows.
  const SDL_Rect rows{0, 0, width_, sheet.pixels.height};
  SDL_UpdateTexture(texture_, &rows, sheet.pixels.bytes.data(), width_ * 4);
  if (mirrors.height > 0) {
    const SDL_Rect mirrorRows{0, sheet.pixels.height, width_, mirrors.height};
    SDL_UpdateTexture(texture_, &mirrorRows, mirrors.bytes.data(), width_ * 4);
  }
  ClearGlyphArea();
}

RgbaImage AtlasTexture::Mirrors(const SpriteSheet& sheet, const std::vector<MirrorSlot>& slots, int bottom) {
  const RgbaImage& source = sheet.pixels;
  const int border = sheet.border;
  const int top = source.height;
  RgbaImage out{width_, bottom - top, {}};
  out.bytes.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (const MirrorSlot& slot : slots) {
    const PixelRect& at = slot.rect;
    const PixelRect& from = slot.sprite->rect;
    for (int row = 0; row < at.h; ++row) {
      for (int col = 0; col < at.w; ++col) {
        // Starts `border` pixels outside the sprite's rectangle, so the extruded rim is copied
        // along with the image.
        const std::uint8_t* pixel = source.Pixel(from.x - border + col, from.y - border + row);
        // Columns run backwards: with at.x = 10 and at.w = 6, column 0 lands at x = 15 and column
        // 5 at x = 10. at.y counts from the top of the atlas, hence the subtraction of `top`.
        std::copy(pixel, pixel + 4, out.Pixel(at.x + at.w - 1 - col, at.y - top + row));
      }
    }
    AtlasSprite& entry = sprites_[slot.sprite->id];
    entry.hasMirror = true;
    entry.mirrored = ToUv({at.x + border, at.y + border, from.w, from.h});
  }
  return out;
}

bool AtlasTexture::CreateTexture() {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (texture_ == nullptr) {
    Log::Error("cannot create the {}x{} sprite texture: {}", width_, height_, SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  return true;
}

void AtlasTexture::Restore() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  // Cleared before Load runs the sheet source, so the old handle cannot be destroyed twice if the
  // source throws.
  texture_ = nullptr;
  Load();
}

const AtlasSprite* AtlasTexture::Find(const std::string& id) const {
  // The returned pointer stays valid until Load clears the map, so Restore invalidates every
  // pointer handed out before.
  const auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

void AtlasTexture::Upload(const PixelRect& rect, const void* rgba, int pitch) {
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_UpdateTexture(texture_, &r, rgba, pitch);
}

void AtlasTexture::ClearGlyphArea() {
  if (texture_ == nullptr) return;
  // In strips, so clearing needs no buffer the size of the area.
  constexpr int kStripRows = 64;
  const std::vector<std::uint8_t> clear(static_cast<size_t>(glyphArea_.w) * kStripRows * 4, 0);
  for (int y = 0; y < glyphArea_.h; y += kStripRows) {
    Upload({glyphArea_.x, glyphArea_.y + y, glyphArea_.w, std::min(kStripRows, glyphArea_.h - y)}, clear.data(),
           glyphArea_.w * 4);
  }
}

UvRect AtlasTexture::ToUv(const PixelRect& r) const {
  // In a texture 256 wide, x = 64 and w = 64 give u0 = 0.25 and u1 = 0.5.
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h, static_cast<float>(r.x + r.w) / w,
          static_cast<float>(r.y + r.h) / h};
}

}  // namespace nk::sdl
