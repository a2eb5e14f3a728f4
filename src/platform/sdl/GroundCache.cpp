/*
 * Draws the leading sprites that have stopped changing into an offscreen layer, so that a frame
 * can copy one texture in their place. Prepare comes first: it finds the settled items, picks a
 * scale, redraws the layer if it no longer fits, and returns how many items from the front the
 * layer replaces. Blit then copies it to the view, and the caller draws the remaining items on
 * top. The items must be sorted by order, and since each Prepare counts as one frame of history,
 * it belongs once in a frame.
 */
#include "platform/sdl/GroundCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace nk::sdl {

namespace {

constexpr float kMaxPpu = 128.0f;   // beyond this the atlas's own pixels are only enlarged
constexpr int kFallbackMaxSize = 4096;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // The result depends on the order of the values, so two sprites that swap places change the
  // signature.
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t Bits(float f) {
  std::uint32_t bits;
  // Copies the exact bits, so the smallest movement counts as a change. The 64-bit result lets
  // callers shift it by 32 and pack two floats into one value.
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The part of the world a view shows.
Rect Visible(const WorldView& view) {
  const float ppu = view.pixelsPerUnit();
  // The offset is the world origin's place in pixels, and world y grows upwards. With 100 pixels
  // per unit, offset (400, 300) and surface (800, 600), the view spans (-4, -3) to (4, 3).
  const Vec2 topLeft{-view.offset.x / ppu, view.offset.y / ppu};
  return {{topLeft.x, topLeft.y - view.surface.y / ppu}, {topLeft.x + view.surface.x / ppu, topLeft.y}};
}

Rect Bounds(const std::vector<DrawItem>& items, size_t count) {
  // Starts from the first item, so count must be at least 1.
  Rect area = items[0].bounds;
  for (size_t i = 1; i < count; ++i) {
    area.min = {std::min(area.min.x, items[i].bounds.min.x), std::min(area.min.y, items[i].bounds.min.y)};
    area.max = {std::max(area.max.x, items[i].bounds.max.x), std::max(area.max.y, items[i].bounds.max.y)};
  }
  return area;
}

// Along one axis, in pixels of the whole layer: where a window of `size` pixels starts so that it
// is centred on `centre` but stays inside the layer's `total` pixels.
int WindowStart(float centre, int size, int total) {
  // For size 400 and total 2000, centre 500 starts at 300, while centre 100 would start at -100
  // and is held at 0. The size must not exceed the total, or the clamp's limits would cross.
  return std::clamp(static_cast<int>(std::lround(centre - static_cast<float>(size) * 0.5f)), 0, total - size);
}

}  // namespace

GroundCache::GroundCache(SDL_Renderer* renderer, SpritePainter& painter, GeometryBatch& batch)
    : renderer_(renderer), painter_(&painter), batch_(&batch) {}

GroundCache::~GroundCache() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

std::uint64_t GroundCache::Signature(const std::vector<DrawItem>& items, size_t begin, size_t end) {
  std::uint64_t h = end - begin;
  for (size_t i = begin; i < end; ++i) {
    const DrawItem& it = items[i];
    h = Mix(h, reinterpret_cast<std::uintptr_t>(it.sprite));
    for (const Vec2& c : it.corners) h = Mix(h, (Bits(c.x) << 32) | Bits(c.y));
    h = Mix(h, (Bits(it.color.r) << 32) | Bits(it.color.g));
    h = Mix(h, (Bits(it.color.b) << 32) | Bits(it.color.a));
  }
  return h;
}

size_t GroundCache::SettledPrefix(const std::vector<DrawItem>& items, std::uint64_t& key) {
  key = 0;
  size_t begin = 0, settledEnd = 0;
  size_t group = 0;
  // Stops at the first beam, which has no sprite, as the layer holds sprites alone.
  while (begin < items.size() && items[begin].sprite != nullptr) {
    size_t end = begin;
    while (end < items.size() && items[end].sprite != nullptr && items[end].order == items[begin].order) ++end;
    const std::uint64_t signature = Signature(items, begin, end);
    if (group >= groups_.size() || groups_[group].order != items[begin].order) {
      // A new or different order at this place drops the history from here on, because the later
      // entries no longer line up with their groups.
      groups_.resize(group);
      groups_.push_back({items[begin].order, signature, 0});
    } else if (groups_[group].signature != signature) {
      groups_[group] = {items[begin].order, signature, 0};
    } else {
      groups_[group].unchangedFrames += 1;
    }
    // Nothing above an unsettled group can join the layer, or it would be drawn beneath that
    // group. With orders 0, 1 and 2 and movement in 1, the layer holds order 0 alone.
    if (groups_[group].unchangedFrames < kSettleFrames) break;
    key = Mix(key, signature);
    settledEnd = end;
    begin = end;
    ++group;
  }
  // Groups past the first unsettled one start their history when they come next in line.
  groups_.resize(std::min(groups_.size(), group + 1));
  return settledEnd;
}

float GroundCache::ChooseScale(float viewPpu) {
  // Counts the frames in a row with exactly the same scale; any change starts again at 0.
  zoomSteadyFrames_ = viewPpu == lastViewPpu_ ? zoomSteadyFrames_ + 1 : 0;
  lastViewPpu_ = viewPpu;
  // While the player pinches, the layer is stretched; once the zoom rests it is redrawn sharp.
  if (builtKey_ != 0 && zoomSteadyFrames_ < kZoomSettleFrames) return builtRequest_;
  // At 200 pixels per unit the layer is built at 128 and Blit enlarges it.
  return std::min(viewPpu, kMaxPpu);
}

size_t GroundCache::Prepare(const std::vector<DrawItem>& items, const WorldView& view, Color background) {
  std::uint64_t key = 0;
  const size_t count = SettledPrefix(items, key);
  if (count < kMinSprites || unavailable_) return 0;
  const float ppu = ChooseScale(view.pixelsPerUnit());
  if (key != builtKey_ || count != builtCount_ || ppu != builtRequest_ || !Covers(view)) {
    if (!Rebuild(items, count, ppu, background, view)) {
      // Remembered so that a texture that could not be created is not tried again on the next
      // frame.
      unavailable_ = true;
      return 0;
    }
    builtKey_ = key;
    builtCount_ = count;
    // Keeps the scale asked for and not the one used: Rebuild may lower it to fit the texture
    // limit, and comparing with the lowered value would rebuild on every frame.
    builtRequest_ = ppu;
  }
  return count;
}

bool GroundCache::EnsureTexture(int w, int h) {
  if (texture_ != nullptr && w == textureW_ && h == textureH_) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (texture_ == nullptr) {
    Log::Warn("no {}x{} ground texture ({}); the map is drawn sprite by sprite", w, h, SDL_GetError());
    // Zeroed along with the lost texture, so the stored size does not describe one that is gone.
    textureW_ = textureH_ = 0;
    return false;
  }
  // The layer is opaque: it holds the camera's background wherever no tile covers it.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureW_ = w;
  textureH_ = h;
  return true;
}

bool GroundCache::Covers(const WorldView& view) const {
  const Rect seen = Visible(view);
  // What matters is the part of the view that overlaps the whole layer; the view may reach past
  // the layer's edge without a rebuild.
  const Rect need{{std::max(seen.min.x, layerArea_.min.x), std::max(seen.min.y, layerArea_.min.y)},
                  {std::min(seen.max.x, layerArea_.max.x), std::min(seen.max.y, layerArea_.max.y)}};
  if (need.min.x >= need.max.x || need.min.y >= need.max.y) return true;  // none of the layer is in view
  // Half a pixel, 1/128 of a unit at 64 pixels per unit, absorbs the rounding of the window to
  // whole pixels.
  const float slack = 0.5f / builtRequest_;
  return need.min.x >= builtArea_.min.x - slack && need.min.y >= builtArea_.min.y - slack &&
         need.max.x <= builtArea_.max.x + slack && need.max.y <= builtArea_.max.y + slack;
}

bool GroundCache::Rebuild(const std::vector<DrawItem>& items, size_t count, float ppu, Color background,
                          const WorldView& view) {
  const Rect area = Bounds(items, count);
  const Rect seen = Visible(view);
  const Vec2 extent = area.max - area.min, seenExtent = seen.max - seen.min;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const int maxSize = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : kFallbackMaxSize;
  // The window must at least hold what the view shows of the layer; beyond that it is stretched.
  const auto limit = static_cast<float>(maxSize);
  // With a limit of 4096, a layer 100 units wide seen through an 80-unit view allows at most 51.2
  // pixels per unit, so a request for 64 is lowered. Through a 20-unit view the limit would be
  // 204.8 and 64 stays.
  ppu = std::min({ppu, limit / std::min(extent.x, seenExtent.x), limit / std::min(extent.y, seenExtent.y)});
  const int layerW = std::max(1, static_cast<int>(std::ceil(extent.x * ppu)));
  const int layerH = std::max(1, static_cast<int>(std::ceil(extent.y * ppu)));
  // The margin is added on both sides: 0.25 would make the window 1.5 times as wide and high as
  // the view, so small camera moves need no redraw.
  const float reach = (1.0f + 2.0f * kWindowMargin) * ppu;
  const int w = std::min({layerW, maxSize, static_cast<int>(std::ceil(seenExtent.x * reach))});
  const int h = std::min({layerH, maxSize, static_cast<int>(std::ceil(seenExtent.y * reach))});
  const Vec2 centre = (seen.min + seen.max) * 0.5f;
  const int left = WindowStart((centre.x - area.min.x) * ppu, w, layerW);
  // Rows count down from the layer's top edge, so y is measured from area.max.y.
  const int top = WindowStart((area.max.y - centre.y) * ppu, h, layerH);
  // Comes before the flush and the change of target, so a failure leaves both as they were.
  if (!EnsureTexture(w, h)) return false;
  // Shapes queued so far are meant for the current target and must be drawn before it changes.
  batch_->Flush();
  SDL_SetRenderTarget(renderer_, texture_);
  const SDL_Color bg = GeometryBatch::ToSdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  // The whole layer's mapping, moved by whole pixels to the window.
  const WorldView window{{ppu, -ppu},
                         {-area.min.x * ppu - static_cast<float>(left), area.max.y * ppu - static_cast<float>(top)},
                         {static_cast<float>(w), static_cast<float>(h)}};
  for (size_t i = 0; i < count; ++i) painter_->Draw(items[i], window, true);
  // The tiles are still queued; without this flush they would be drawn to the screen after the
  // target is switched back.
  batch_->Flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  // Turns the window's pixel start back into world units: left = 128 at 64 pixels per unit is 2
  // units from the layer's left edge.
  const Vec2 corner{area.min.x + static_cast<float>(left) / ppu, area.max.y - static_cast<float>(top) / ppu};
  builtArea_ = {{corner.x, corner.y - static_cast<float>(h) / ppu}, {corner.x + static_cast<float>(w) / ppu, corner.y}};
  layerArea_ = area;
  rebuilds_ += 1;
  return true;
}

void GroundCache::Blit(const WorldView& view) {
  if (texture_ == nullptr) return;
  // The rectangle's top-left on screen is its smallest x and largest y in the world.
  const Vec2 a = view.Map({builtArea_.min.x, builtArea_.max.y});
  const Vec2 b = view.Map({builtArea_.max.x, builtArea_.min.y});
  // Rounds both edges and takes the size from them, so the copy begins and ends on whole pixels:
  // 10.4 to 20.6 becomes 10 with a width of 11.
  const SDL_FRect dst{std::round(a.x), std::round(a.y), std::round(b.x) - std::round(a.x), std::round(b.y) - std::round(a.y)};
  // The copy goes straight to SDL, past the batch, so shapes queued earlier must be drawn now to
  // stay beneath it.
  batch_->Flush();
  SDL_RenderCopyF(renderer_, texture_, nullptr, &dst);
}

}  // namespace nk::sdl
