#include "platform/SpriteRenderer.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/ViewTracker.h"

namespace nk {

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Behaviour<SpriteRenderer>(other),
      sprite(other.sprite),
      color(other.color),
      sortingOrder(other.sortingOrder),
      size(other.size),
      pivot(other.pivot),
      reportsLeftView(other.reportsLeftView) {}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  const Vec2 lo = -Vec2::Scale(pivot, size);
  const Vec2 hi = lo + size;
  const Transform& t = transform();
  return {t.TransformPoint(lo), t.TransformPoint({lo.x, hi.y}), t.TransformPoint(hi), t.TransformPoint({hi.x, lo.y})};
}

Rect SpriteRenderer::WorldBounds() const {
  const auto corners = WorldCorners();
  Rect r{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
    r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
  }
  return r;
}

void SpriteRenderer::OnEnable() { scene().view().Add(*this); }

void SpriteRenderer::OnDisable() {
  // Hidden is not "left the view": the drawing starts over when shown again.
  seenInView_ = false;
  scene().view().Remove(*this);
}

}  // namespace nk
