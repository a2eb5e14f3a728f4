/*
 * Turns draw items into coloured quads for the batch. Draw culls an item, sets the texture it
 * needs and passes it on as a sprite or a beam; the texture has to be set before the quads that
 * use it. Positions go through view.Map first, so all the geometry here is in surface pixels with
 * y growing downwards.
 */
#include "platform/sdl/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/LineRenderer.h"

namespace nk::sdl {

namespace {

constexpr float kUprightTolerance = 0.01f;  // pixels
// A beam is a bright core inside a fainter glow twice as wide.
constexpr float kGlowWidth = 2.2f;
constexpr float kGlowAlpha = 0.35f;

bool Same(float a, float b) { return std::fabs(a - b) < kUprightTolerance; }

// Mapping can swap which corner has the smaller coordinate, so the box is sorted again before the
// margin, in pixels, is added on each side.
bool OffSurface(const Rect& bounds, const WorldView& view, float margin) {
  const Vec2 a = view.Map(bounds.min), b = view.Map(bounds.max);
  const float x0 = std::min(a.x, b.x) - margin, x1 = std::max(a.x, b.x) + margin;
  const float y0 = std::min(a.y, b.y) - margin, y1 = std::max(a.y, b.y) + margin;
  return x1 < 0.0f || y1 < 0.0f || x0 > view.surface.x || y0 > view.surface.y;
}

}  // namespace

void SpritePainter::Draw(const DrawItem& item, const WorldView& view, bool cull) {
  // A beam 4 pixels wide gets a margin of 8.8, while its glow reaches 4.4 to either side of the
  // line.
  const float margin = item.line != nullptr ? item.line->width * view.pixelsPerUnit() * kGlowWidth : 0.0f;
  if (cull && OffSurface(item.bounds, view, margin)) return;
  if (item.sprite != nullptr) {
    batch_->SetTexture(atlas_->texture());
    DrawSprite(item, view);
  } else {
    batch_->SetTexture(nullptr);
    DrawBeam(item, view);
  }
}

void SpritePainter::DrawSprite(const DrawItem& item, const WorldView& view) {
  // The corners run bottom-left, top-left, top-right, bottom-right of the image, and the texture
  // coordinates below follow the same order.
  const std::array<Vec2, 4> s{view.Map(item.corners[0]), view.Map(item.corners[1]), view.Map(item.corners[2]),
                              view.Map(item.corners[3])};
  const SDL_Color color = GeometryBatch::ToSdl(item.color);
  const AtlasSprite& sprite = *item.sprite;
  // Mirrored and flipped sprites pass this test too, as their edges stay parallel to the axes. A
  // turned one keeps its corner order, which carries any mirroring by itself.
  const bool upright = Same(s[0].x, s[1].x) && Same(s[1].y, s[2].y) && Same(s[2].x, s[3].x) && Same(s[3].y, s[0].y);
  if (!upright) {
    const UvRect& uv = sprite.uv;
    batch_->AddQuad(s, {Vec2{uv.u0, uv.v1}, Vec2{uv.u0, uv.v0}, Vec2{uv.u1, uv.v0}, Vec2{uv.u1, uv.v1}}, color);
    return;
  }
  // Screen y grows downwards: an image the right way up has its bottom edge below its top.
  const bool mirroredX = s[0].x > s[3].x;
  const bool flippedY = s[0].y < s[1].y;
  UvRect uv = mirroredX && sprite.hasMirror ? sprite.mirrored : sprite.uv;
  if (mirroredX && !sprite.hasMirror) std::swap(uv.u0, uv.u1);
  if (flippedY) std::swap(uv.v0, uv.v1);
  // Rounding the edges rather than the size lets neighbours meet without a gap: one from 10.4 to
  // 20.6 covers 10 to 21, and the next starts at 21.
  const float x0 = std::round(std::min(s[0].x, s[3].x)), x1 = std::round(std::max(s[0].x, s[3].x));
  const float y0 = std::round(std::min(s[0].y, s[1].y)), y1 = std::round(std::max(s[0].y, s[1].y));
  // A sprite from 10.6 to 11.4 rounds to no width at all and is left out.
  if (x1 > x0 && y1 > y0) batch_->AddRect(x0, y0, x1, y1, uv, color);
}

void SpritePainter::DrawBeam(const DrawItem& item, const WorldView& view) {
  const LineRenderer& line = *item.line;
  const Vec2 a = view.Map(line.points[0]), b = view.Map(line.points[1]);
  // At least one pixel, so a thin beam does not vanish when zoomed out.
  const float width = std::max(1.0f, line.width * view.pixelsPerUnit());
  Color glow = item.color;
  glow.a *= kGlowAlpha;
  // The glow is queued first so that the core lies over it.
  Band(a, b, width * kGlowWidth, GeometryBatch::ToSdl(glow));
  Band(a, b, width, GeometryBatch::ToSdl(item.color));
}

void SpritePainter::Band(Vec2 a, Vec2 b, float width, SDL_Color color) {
  const Vec2 along = (b - a).Normalized();
  // Two equal points give no direction to widen the band across.
  if (along.SqrLength() == 0.0f) return;
  // At right angles to the beam, half the width each way: a level beam 4 pixels wide reaches 2 up
  // and 2 down.
  const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
  const Vec2 none{};
  batch_->AddQuad({a - side, a + side, b + side, b - side}, {none, none, none, none}, color);
}

}  // namespace nk::sdl
