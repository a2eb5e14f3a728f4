/*
 * Builds solid, linear or radial paints and evaluates their colour at a point, with the divisions
 * done once at construction.
 */
#include "art/Paint.h"

namespace nk::art {

Paint Paint::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  Paint p;
  p.kind_ = Kind::kLinear;
  p.c0_ = fromColor;
  p.c1_ = toColor;
  p.origin_ = from;
  const Vec2 d = to - from;
  // Dividing by the squared length makes the dot product in At run from 0 to 1: from x 0 to 10 the
  // axis is 0.1, so x 5 gives 0.5.
  p.axis_ = d / std::max(d.SqrLength(), 1e-6f);
  return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
  Paint p;
  p.kind_ = Kind::kRadial;
  p.c0_ = inner;
  p.c1_ = outer;
  p.origin_ = centre;
  p.invRadius_ = 1.0f / std::max(radius, 1e-6f);
  return p;
}

Color Paint::At(Vec2 p) const {
  switch (kind_) {
    case Kind::kSolid:
      return c0_;
    case Kind::kLinear:
      return Mix(c0_, c1_, math::Clamp01(Vec2::Dot(p - origin_, axis_)));
    case Kind::kRadial:
      return Mix(c0_, c1_, math::Clamp01((p - origin_).Length() * invRadius_));
  }
  return c0_;
}

}  // namespace nk::art
