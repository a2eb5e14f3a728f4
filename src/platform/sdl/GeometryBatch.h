#pragma once
// Collects textured, coloured triangles for one texture and hands them to SDL_RenderGeometry in
// one call. Upright rectangles go in as two triangles sharing the top-left to bottom-right
// diagonal with one colour, which is the shape SDL's software renderer turns back into a plain
// (fast) copy; everything else is drawn as triangles. Positions are SDL's: pixels, origin top-left.
#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/AtlasTexture.h"

namespace nk::sdl {

struct FrameCounts {
  int batches = 0;
  int rects = 0;
  int triangles = 0;
};

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  static SDL_Color ToSdl(Color c);

  // Draws what is pending and switches to `texture` (nullptr: untextured).
  void SetTexture(SDL_Texture* texture);
  // x0 < x1, y0 < y1 in pixels; `uv` maps (x0, y0) → (u0, v0) and (x1, y1) → (u1, v1).
  void AddRect(float x0, float y0, float x1, float y1, const UvRect& uv, SDL_Color color);
  // Any four corners with their texture coordinates, drawn as triangles (0, 1, 2) and (0, 2, 3).
  void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, SDL_Color color);
  // A convex polygon as a fan around its first point.
  void AddFan(const Vec2* points, const Vec2* uvs, int count, SDL_Color color);
  void Flush();

  const FrameCounts& counts() const { return counts_; }
  void ResetCounts() { counts_ = {}; }

 private:
  int Push(Vec2 at, Vec2 uv, SDL_Color color);

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  FrameCounts counts_;
};

}  // namespace nk::sdl
