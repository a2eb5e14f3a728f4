#pragma once
// The map's static layer kept in a texture of its own, so a frame draws the whole tile map with
// one copy instead of a quad per cell. Which drawings belong to it is found, not declared: the
// leading sorting-order groups of the draw list (the terrain, then tile contents, ...) that have
// not changed for a second. A group that changes (a tile tinted in build mode, a building hit)
// drops out of the layer and is drawn directly until it settles again; the layer is redrawn when
// its make-up changes or the zoom has settled at a new scale. Result is the same picture either way.
//
// The texture holds a window of the layer one and a half times the view's size, not the whole map
// (a whole stage at the screen's scale is some 45 MB): when the view leaves the window, the window is drawn
// again around it. Every window lies on the pixel grid the whole layer would have, so where the
// window sits never changes a pixel.
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/SpritePainter.h"
#include "platform/sdl/WorldView.h"

namespace nk::sdl {

class GroundCache {
 public:
  static constexpr int kSettleFrames = 60;
  static constexpr int kZoomSettleFrames = 10;
  static constexpr size_t kMinSprites = 64;  // fewer are cheaper to draw than to cache
  // The window reaches this share of the view's size past the view on every side.
  static constexpr float kWindowMargin = 0.25f;

  GroundCache(SDL_Renderer* renderer, SpritePainter& painter, GeometryBatch& batch);
  GroundCache(const GroundCache&) = delete;
  GroundCache& operator=(const GroundCache&) = delete;
  ~GroundCache();

  // Brings the layer up to date for this frame; answers how many leading items of `items` it
  // shows (0: none, draw them all directly).
  size_t Prepare(const std::vector<DrawItem>& items, const WorldView& view, Color background);
  void Blit(const WorldView& view);
  // The texture lost its pixels (render targets reset).
  void Invalidate() { builtKey_ = 0; }
  int rebuilds() const { return rebuilds_; }
  int textureWidth() const { return textureW_; }
  int textureHeight() const { return textureH_; }

 private:
  struct Group {
    int order = 0;
    std::uint64_t signature = 0;
    int unchangedFrames = 0;
  };
  static std::uint64_t Signature(const std::vector<DrawItem>& items, size_t begin, size_t end);
  // Updates the groups' histories; answers the end of the settled prefix and its combined key.
  size_t SettledPrefix(const std::vector<DrawItem>& items, std::uint64_t& key);
  float ChooseScale(float viewPpu);
  // Whether the built window shows every part of the layer the view sees.
  bool Covers(const WorldView& view) const;
  bool Rebuild(const std::vector<DrawItem>& items, size_t count, float ppu, Color background, const WorldView& view);
  bool EnsureTexture(int w, int h);

  SDL_Renderer* renderer_;
  SpritePainter* painter_;
  GeometryBatch* batch_;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  std::vector<Group> groups_;
  std::uint64_t builtKey_ = 0;
  float builtRequest_ = 0.0f;  // the scale asked for
  bool unavailable_ = false;   // no render-target texture could be made
  Rect layerArea_;  // what the whole layer covers
  Rect builtArea_;  // the window the texture holds
  size_t builtCount_ = 0;
  float lastViewPpu_ = 0.0f;
  int zoomSteadyFrames_ = 0;
  int rebuilds_ = 0;
};

}  // namespace nk::sdl
