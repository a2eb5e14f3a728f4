#include "platform/Math.h"

namespace nk {

Vec2 Vec2::Normalized() const {
  const float len = Length();
  if (len <= 1e-5f) return {};
  return {x / len, y / len};
}

float Vec2::Angle(Vec2 a, Vec2 b) {
  const float denom = std::sqrt(a.SqrLength() * b.SqrLength());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  const float cosine = math::Clamp(Dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(cosine) * math::kRad2Deg;
}

namespace math {

float NormalizeDegrees(float degrees) {
  // Most angles read back are in range already, and fmod would give them back unchanged.
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0.0f) return current;
  const float omega = 2.0f / std::max(0.0001f, smoothTime);
  const float x = omega * dt;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715 = 0.368.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // Both sides agree once the step has passed the target: going from 0 to 10, an out of 10.2 snaps
  // to 10.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0.0f;
  }
  return out;
}

Turn TurnOfRadians(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace math
}  // namespace nk
