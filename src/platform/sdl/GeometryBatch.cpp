/*
 * Gathers shapes that share a texture and sends them to SDL in one call per Flush. Changing the
 * texture flushes by itself; a direct SDL draw, a change of render target or the end of drawing
 * needs an explicit Flush, or the pending shapes land later or elsewhere. The counts add up over
 * flushes until ResetCounts.
 */
#include "platform/sdl/GeometryBatch.h"

#include <cmath>

namespace nk::sdl {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); }
}  // namespace

SDL_Color GeometryBatch::ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void GeometryBatch::SetTexture(SDL_Texture* texture) {
  if (texture == texture_) return;
  // The pending vertices belong to the old texture, so they are drawn before it is replaced.
  Flush();
  texture_ = texture;
}

int GeometryBatch::Push(Vec2 at, Vec2 uv, SDL_Color color) {
  vertices_.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddRect(float x0, float y0, float x1, float y1, const UvRect& uv, SDL_Color color) {
  const int tl = Push({x0, y0}, {uv.u0, uv.v0}, color);
  Push({x1, y0}, {uv.u1, uv.v0}, color);
  Push({x1, y1}, {uv.u1, uv.v1}, color);
  Push({x0, y1}, {uv.u0, uv.v1}, color);
  // With 8 vertices already queued, tl is 8 and the triangles are (8, 9, 10) and (8, 10, 11).
  indices_.insert(indices_.end(), {tl, tl + 1, tl + 2, tl, tl + 2, tl + 3});
  counts_.rects += 1;
}

void GeometryBatch::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, SDL_Color color) {
  AddFan(corners.data(), uvs.data(), 4, color);
}

void GeometryBatch::AddFan(const Vec2* points, const Vec2* uvs, int count, SDL_Color color) {
  if (count < 3) return;
  const int first = Push(points[0], uvs[0], color);
  for (int i = 1; i < count; ++i) Push(points[i], uvs[i], color);
  // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), which is count - 2 triangles.
  for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
  counts_.triangles += count - 2;
}

void GeometryBatch::Flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
  counts_.batches += 1;
}

}  // namespace nk::sdl
