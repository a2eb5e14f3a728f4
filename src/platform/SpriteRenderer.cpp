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

// No corner lies farther from the object's position than `reach` on either axis, and a rectangle
// that holds its pivot covers the position, whatever the turn and scale. The corners as worked
// out in floats stray from those bounds by a few float steps of the magnitudes involved at most;
// the slack is some twenty times that. So a position beyond the view by more than reach and
// slack is surely out, one inside by more than the slack surely overlaps, and only the rest need
// the corners. The view tracker asks this of every shot every frame.
bool SpriteRenderer::BoundsOverlap(const Rect& view) const {
  const Transform::Placement w = transform().world();
  const Vec2 p = w.position;
  const Vec2 lo = -Vec2::Scale(pivot, size);
  const Vec2 hi = lo + size;
  const float reach = std::abs(w.scale.x) * std::max(std::abs(lo.x), std::abs(hi.x)) +
                      std::abs(w.scale.y) * std::max(std::abs(lo.y), std::abs(hi.y));
  const float slack = 1e-5f * (std::abs(p.x) + std::abs(p.y) + reach + 1.0f);
  const float out = reach + slack;
  if (p.x < view.min.x - out || p.x > view.max.x + out || p.y < view.min.y - out || p.y > view.max.y + out) {
    return false;
  }
  const bool holdsPivot = pivot.x >= 0.0f && pivot.x <= 1.0f && pivot.y >= 0.0f && pivot.y <= 1.0f;
  const bool wellInside = p.x >= view.min.x + slack && p.x <= view.max.x - slack && p.y >= view.min.y + slack &&
                          p.y <= view.max.y - slack;
  return (holdsPivot && wellInside) || WorldBounds().Overlaps(view);
}

void SpriteRenderer::OnEnable() { scene().view().Add(*this); }

void SpriteRenderer::OnDisable() {
  // Hidden is not "left the view": the drawing starts over when shown again.
  seenInView_ = false;
  if (tracker_ != nullptr) tracker_->Remove(*this);
}

}  // namespace nk
