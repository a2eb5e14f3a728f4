#include "platform/SpriteRenderer.h"

#include <cmath>
#include <new>

#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/ViewTracker.h"

namespace nk {

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other, std::string&& buffer)
    : Behaviour<SpriteRenderer>(other),
      sprite(std::move(buffer)),
      color(other.color),
      sortingOrder(other.sortingOrder),
      size(other.size),
      pivot(other.pivot),
      reportsLeftView(other.reportsLeftView),
      upright(other.upright),
      facesDown(other.facesDown) {
  sprite.assign(other.sprite);
}

void SpriteRenderer::CloneOver(Component& spare) const {
  auto& old = static_cast<SpriteRenderer&>(spare);
  std::string buffer = std::move(old.sprite);
  old.~SpriteRenderer();
  new (&old) SpriteRenderer(*this, std::move(buffer));
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  const Vec2 lo = -Vec2::Scale(pivot, size);
  const Vec2 hi = lo + size;
  const Transform& t = transform();
  if (!upright) {
    return {t.TransformPoint(lo), t.TransformPoint({lo.x, hi.y}), t.TransformPoint(hi), t.TransformPoint({hi.x, lo.y})};
  }
  // Facing comes from the root object (the walker); a child keeps only the turn it has relative to
  // the root, such as a zombie's rocking.
  const Transform& root = const_cast<GameObject&>(gameObject()).root()->transform();
  const Vec2 facing = facesDown ? -root.up() : root.right();
  const float mirror = facing.x < -1e-4f ? -1.0f : 1.0f;  // straight up or down: unmirrored
  const float turn = (t.rotation() - root.rotation()) * mirror;
  const Vec2 scale = t.lossyScale();
  const Vec2 s{std::abs(scale.x) * mirror, std::abs(scale.y)};
  const Vec2 p = t.position();
  const auto at = [&](Vec2 local) { return p + math::Rotate(Vec2::Scale(s, local), turn); };
  return {at(lo), at({lo.x, hi.y}), at(hi), at({hi.x, lo.y})};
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
  if (tracker_ != nullptr) tracker_->Remove(*this);
}

}  // namespace nk
