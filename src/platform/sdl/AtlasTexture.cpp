#include "platform/sdl/AtlasTexture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/Log.h"

namespace nk::sdl {

namespace {
constexpr int kBorder = art::SpriteAtlas::kBorder;
constexpr int kGap = 1;
}  // namespace

AtlasTexture::AtlasTexture(SDL_Renderer* renderer, const art::SpriteAtlas& atlas) : renderer_(renderer) {
  Compose(atlas);
  CreateTexture();
}

AtlasTexture::~AtlasTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool AtlasTexture::Mirrors(std::string_view id) {
  return id.starts_with("zombie.") || id.starts_with("hero.") || id.starts_with("soldier.");
}

// Shelf-packs the characters' mirror images (with their extruded borders) under the atlas.
std::vector<AtlasTexture::MirrorSlot> AtlasTexture::PlaceMirrors(const art::SpriteAtlas& atlas, int& bottom) {
  std::vector<MirrorSlot> slots;
  int x = 0, y = atlas.Height() + kGap, shelf = 0;
  for (const art::SpriteInfo& s : atlas.Sprites()) {
    if (!Mirrors(s.id)) continue;
    const int w = s.rect.w + 2 * kBorder, h = s.rect.h + 2 * kBorder;
    if (x + w > atlas.Width()) {
      x = 0;
      y += shelf + kGap;
      shelf = 0;
    }
    slots.push_back({&s, {x, y, w, h}});
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  bottom = y + shelf + kGap;
  return slots;
}

void AtlasTexture::Compose(const art::SpriteAtlas& atlas) {
  int bottom = 0;
  const std::vector<MirrorSlot> slots = PlaceMirrors(atlas, bottom);
  width_ = atlas.Width();
  height_ = bottom + kGlyphAreaHeight;
  pixels_ = art::Image(width_, bottom);
  pixels_.Blit(atlas.Pixels(), 0, 0);
  for (const art::SpriteInfo& s : atlas.Sprites()) sprites_[s.id].uv = ToUv(s.rect);
  for (const MirrorSlot& slot : slots) {
    const art::PixelRect& at = slot.rect;
    const art::PixelRect& from = slot.sprite->rect;
    for (int row = 0; row < at.h; ++row) {
      for (int col = 0; col < at.w; ++col) {
        const std::uint8_t* source = atlas.Pixels().Pixel(from.x - kBorder + col, from.y - kBorder + row);
        std::copy(source, source + 4, pixels_.Pixel(at.x + at.w - 1 - col, at.y + row));
      }
    }
    AtlasSprite& entry = sprites_[slot.sprite->id];
    entry.hasMirror = true;
    entry.mirrored = ToUv({at.x + kBorder, at.y + kBorder, from.w, from.h});
  }
  glyphArea_ = {0, bottom, width_, kGlyphAreaHeight};
}

void AtlasTexture::CreateTexture() {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (texture_ == nullptr) {
    Log::Error("cannot create the {}x{} sprite texture: {}", width_, height_, SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  const SDL_Rect rows{0, 0, width_, pixels_.Height()};
  SDL_UpdateTexture(texture_, &rows, pixels_.Bytes().data(), width_ * 4);
  ClearGlyphArea();
}

void AtlasTexture::Restore() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  CreateTexture();
}

const AtlasSprite* AtlasTexture::Find(const std::string& id) const {
  const auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

void AtlasTexture::Upload(const art::PixelRect& rect, const void* rgba, int pitch) {
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_UpdateTexture(texture_, &r, rgba, pitch);
}

void AtlasTexture::ClearGlyphArea() {
  if (texture_ == nullptr) return;
  const std::vector<std::uint8_t> clear(static_cast<size_t>(glyphArea_.w) * static_cast<size_t>(glyphArea_.h) * 4, 0);
  Upload(glyphArea_, clear.data(), glyphArea_.w * 4);
}

UvRect AtlasTexture::ToUv(const art::PixelRect& r) const {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h, static_cast<float>(r.x + r.w) / w,
          static_cast<float>(r.y + r.h) / h};
}

}  // namespace nk::sdl
