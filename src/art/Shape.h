#pragma once
// A filled 2D shape described by its signed distance: negative inside, positive outside, in
// pixels. The canvas turns the distance into anti-aliased coverage (a pixel whose centre lies on
// the edge is half covered), and an outline is simply the band where the distance is small, so
// every primitive gets smooth edges and strokes from the same few lines of code.
#include <vector>

#include "platform/Math.h"

namespace nk::art {

struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

class Shape {
 public:
  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  // A rectangle of half extents `half`, corners rounded by `corner`, turned by `degrees`.
  static Shape Box(Vec2 centre, Vec2 half, float corner = 0.0f, float degrees = 0.0f);
  // Axis-aligned rectangle given by its corners, the usual way walls and bars are laid out.
  static Shape Rect(float x0, float y0, float x1, float y1, float corner = 0.0f);
  // A segment with round ends whose radius runs from `radiusA` to `radiusB`: limbs, trunks, shafts.
  static Shape Capsule(Vec2 a, Vec2 b, float radiusA, float radiusB);
  static Shape Capsule(Vec2 a, Vec2 b, float radius) { return Capsule(a, b, radius, radius); }
  // Any simple polygon; `rounding` pushes the edge outwards and rounds the corners.
  static Shape Polygon(std::vector<Vec2> points, float rounding = 0.0f);

  // The band of `width` centred on this shape's edge.
  Shape Ring(float width) const;
  // Keeps only the part on the side of the line through `point` that `normal` points away from.
  Shape Clip(Vec2 point, Vec2 normal) const;

  float Distance(Vec2 p) const;
  Bounds Extent() const;

 private:
  enum class Kind { kCircle, kEllipse, kBox, kCapsule, kPolygon };

  float BaseDistance(Vec2 p) const;
  float PolygonDistance(Vec2 p) const;

  Kind kind_ = Kind::kCircle;
  Vec2 a_;          // centre, or the first end of a capsule
  Vec2 b_;          // radii, half extents, or the second end of a capsule
  float r0_ = 0.0f;  // radius, corner, or first capsule radius
  float r1_ = 0.0f;  // second capsule radius
  float cos_ = 1.0f, sin_ = 0.0f;
  float rounding_ = 0.0f;
  float ring_ = 0.0f;
  bool clipped_ = false;
  Vec2 clipPoint_, clipNormal_;
  std::vector<Vec2> points_;
};

}  // namespace nk::art
