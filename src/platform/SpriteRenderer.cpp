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
  const std::array<Vec2, 4> corners{lo, Vec2{lo.x, hi.y}, hi, Vec2{hi.x, lo.y}};
  const Transform& t = transform();
  if (!upright) return t.TransformPoints(corners);
  // Facing comes from the root object (the walker); a child keeps only the turn it has relative to
  // the root, such as a zombie's rocking.
  const Transform& root = const_cast<GameObject&>(gameObject()).root()->transform();
  const Vec2 facing = facesDown ? -root.up() : root.right();
  const float mirror = facing.x < -1e-4f ? -1.0f : 1.0f;  // straight up or down: unmirrored
  const Transform::Placement w = t.world();
  const Turn turn = math::TurnOf((math::NormalizeDegrees(w.rotation) - root.rotation()) * mirror);
  const Vec2 s{std::abs(w.scale.x) * mirror, std::abs(w.scale.y)};
  std::array<Vec2, 4> out;
  for (size_t i = 0; i < corners.size(); ++i) out[i] = w.position + math::Rotate(Vec2::Scale(s, corners[i]), turn);
  return out;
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
