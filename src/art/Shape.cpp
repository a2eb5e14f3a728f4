/*
 * Builds shapes and answers two questions about them: how far a point is from the edge, and which
 * box encloses them. The factories only store parameters; Ring and Clip return modified copies,
 * leaving the original untouched. Distance takes the plain primitive from BaseDistance and then
 * applies rounding, ring and clip in that order. Extent has to allow for the same adjustments, or
 * a caller relying on the box would lose the outer edge.
 */
#include "art/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace nk::art {

Shape Shape::Circle(Vec2 centre, float radius) {
  Shape s;
  s.kind_ = Kind::kCircle;
  s.a_ = centre;
  s.r0_ = radius;
  return s;
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
  Shape s;
  s.kind_ = Kind::kEllipse;
  s.a_ = centre;
  s.b_ = radii;
  return s;
}

Shape Shape::Box(Vec2 centre, Vec2 half, float corner, float degrees) {
  Shape s;
  s.kind_ = Kind::kBox;
  s.a_ = centre;
  s.b_ = half;
  // A corner cannot exceed the shorter half side: half extents 10 by 4 with corner 6 use 4.
  s.r0_ = std::min(corner, std::min(half.x, half.y));
  s.cos_ = std::cos(degrees * math::kDeg2Rad);
  s.sin_ = std::sin(degrees * math::kDeg2Rad);
  return s;
}

Shape Shape::Rect(float x0, float y0, float x1, float y1, float corner) {
  // The absolute values let the two corners be given in either order.
  return Box({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {std::abs(x1 - x0) * 0.5f, std::abs(y1 - y0) * 0.5f}, corner);
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radiusA, float radiusB) {
  Shape s;
  s.kind_ = Kind::kCapsule;
  s.a_ = a;
  s.b_ = b;
  s.r0_ = radiusA;
  s.r1_ = radiusB;
  return s;
}

Shape Shape::Polygon(std::vector<Vec2> points, float rounding) {
  assert(points.size() >= 3);
  Shape s;
  s.kind_ = Kind::kPolygon;
  s.points_ = std::move(points);
  s.rounding_ = rounding;
  return s;
}

Shape Shape::Ring(float width) const {
  Shape s = *this;
  // Stored as half the width, since the band reaches equally far to both sides of the edge. A
  // second Ring replaces the first.
  s.ring_ = width * 0.5f;
  return s;
}

Shape Shape::Clip(Vec2 point, Vec2 normal) const {
  // There is room for one clip line only, so a shape can be clipped once.
  assert(!clipped_);
  Shape s = *this;
  s.clipped_ = true;
  s.clipPoint_ = point;
  // Unit length makes the dot product in Distance a true distance in pixels.
  s.clipNormal_ = normal.Normalized();
  return s;
}

float Shape::Distance(Vec2 p) const {
  // Rounding comes first so a ring follows the rounded edge, and the clip last so it cuts the ring
  // too. For a circle of radius 10 with a ring of width 4, a point 11 from the centre gives |1| -
  // 2 = -1, inside; at 13 it gives 1, outside.
  float d = BaseDistance(p) - rounding_;
  if (ring_ > 0.0f) d = std::abs(d) - ring_;
  if (clipped_) d = std::max(d, Vec2::Dot(p - clipPoint_, clipNormal_));
  return d;
}

float Shape::BaseDistance(Vec2 p) const {
  switch (kind_) {
    case Kind::kCircle:
      return (p - a_).Length() - r0_;
    case Kind::kEllipse: {
      // First-order estimate: the implicit value divided by its gradient. Exact on the edge,
      // which is all the anti-aliasing band needs.
      const Vec2 q{(p.x - a_.x) / b_.x, (p.y - a_.y) / b_.y};
      const float k0 = q.Length();
      const float k1 = Vec2{q.x / b_.x, q.y / b_.y}.Length();
      // At the centre the gradient vanishes, so the division is replaced by the depth to the
      // nearest edge.
      if (k1 < 1e-6f) return -std::min(b_.x, b_.y);
      return k0 * (k0 - 1.0f) / k1;
    }
    case Kind::kBox: {
      const Vec2 rel = p - a_;
      // Turns the point into the box's own frame, then folds it into one quadrant by symmetry.
      const Vec2 local{std::abs(rel.x * cos_ + rel.y * sin_), std::abs(-rel.x * sin_ + rel.y * cos_)};
      // Measures to a box shrunk by the corner radius, which is subtracted again at the end. Half
      // extents 10 by 4, corner 2 and a point 13 to the right give q = (5, -2), hence 5 - 2 = 3.
      const Vec2 q{local.x - b_.x + r0_, local.y - b_.y + r0_};
      const float outside = Vec2{std::max(q.x, 0.0f), std::max(q.y, 0.0f)}.Length();
      return outside + std::min(std::max(q.x, q.y), 0.0f) - r0_;
    }
    case Kind::kCapsule: {
      const Vec2 ab = b_ - a_;
      // The floor avoids dividing by zero when both ends coincide; t is then 0 and the shape is a
      // circle of the first radius.
      const float len2 = std::max(ab.SqrLength(), 1e-6f);
      const float t = math::Clamp01(Vec2::Dot(p - a_, ab) / len2);
      return (p - (a_ + ab * t)).Length() - (r0_ + (r1_ - r0_) * t);
    }
    case Kind::kPolygon:
      return PolygonDistance(p);
  }
  return 0.0f;
}

float Shape::PolygonDistance(Vec2 p) const {
  float best = 1e30f;
  bool inside = false;
  const std::size_t n = points_.size();
  // j trails i by one and starts at the last point, so the closing edge is included.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points_[j], b = points_[i];
    const Vec2 e = b - a, w = p - a;
    const float t = math::Clamp01(Vec2::Dot(w, e) / std::max(e.SqrLength(), 1e-6f));
    // Squared distances are compared, leaving a single square root for the end.
    best = std::min(best, (w - e * t).SqrLength());
    // Even-odd crossing test along +x decides the sign.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
  }
  const float d = std::sqrt(best);
  return inside ? -d : d;
}

Bounds Shape::Extent() const {
  Bounds box;
  switch (kind_) {
    case Kind::kCircle:
      box = {a_.x - r0_, a_.y - r0_, a_.x + r0_, a_.y + r0_};
      break;
    case Kind::kEllipse:
      box = {a_.x - b_.x, a_.y - b_.y, a_.x + b_.x, a_.y + b_.y};
      break;
    case Kind::kBox: {
      // Half the width of a turned box is the sum of both half extents projected on x; ey does the
      // same for y.
      const float ex = std::abs(b_.x * cos_) + std::abs(b_.y * sin_);
      const float ey = std::abs(b_.x * sin_) + std::abs(b_.y * cos_);
      box = {a_.x - ex, a_.y - ey, a_.x + ex, a_.y + ey};
      break;
    }
    case Kind::kCapsule: {
      const float r = std::max(r0_, r1_);
      box = {std::min(a_.x, b_.x) - r, std::min(a_.y, b_.y) - r, std::max(a_.x, b_.x) + r, std::max(a_.y, b_.y) + r};
      break;
    }
    case Kind::kPolygon: {
      box = {1e30f, 1e30f, -1e30f, -1e30f};
      for (const Vec2& q : points_) {
        box = {std::min(box.x0, q.x), std::min(box.y0, q.y), std::max(box.x1, q.x), std::max(box.y1, q.y)};
      }
      break;
    }
  }
  // The clip is ignored here, so the box may be larger than a clipped shape but not smaller.
  return box.Grown(rounding_ + ring_);
}

}  // namespace nk::art
