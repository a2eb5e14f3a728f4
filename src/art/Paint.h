#pragma once
// What fills a shape: one colour, or a linear or radial blend of two. Colours are straight
// alpha; the canvas premultiplies them as it composites.
#include "platform/Math.h"

namespace nk::art {

class Paint {
 public:
  Paint(Color solid) : c0_(solid), c1_(solid) {}  // NOLINT: a colour is the common paint
  static Paint Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

  Color At(Vec2 p) const;
  bool Uniform() const { return kind_ == Kind::kSolid; }

 private:
  enum class Kind { kSolid, kLinear, kRadial };
  Paint() = default;

  Kind kind_ = Kind::kSolid;
  Color c0_, c1_;
  Vec2 origin_;
  Vec2 axis_;  // linear: direction scaled by 1/length; radial: unused
  float invRadius_ = 0.0f;
};

inline Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace nk::art
