#pragma once
// Small value types and the numeric helpers the game relies on. Everything is single precision:
// several game formulas are specified in 32-bit floats and their results depend on it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nk {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrLength() const { return x * x + y * y; }
  // A zero vector stays zero.
  Vec2 Normalized() const;
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unsigned angle in degrees (0..180); 0 when either vector is zero.
  static float Angle(Vec2 a, Vec2 b);
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// The cosine and sine of a turn about the screen axis, worked out once for every vector it turns.
struct Turn {
  float cos = 1.0f;
  float sin = 0.0f;
};

// (red, green, blue, opacity), each 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 0.017453292f;

// Whether two floats have the same bits: a value kept for one is then exactly the value for the
// other (== would take −0 for 0 and never match a NaN). By copy, since the browser build's
// standard library has no std::bit_cast.
inline bool SameBits(float a, float b) {
  uint32_t x = 0;
  uint32_t y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Interpolation whose fraction is clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);
// Critically damped smoothing towards `target`; keeps `velocity` between calls and never
// overshoots. With a zero step the value stands still and the velocity is kept.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
// The turn by `radians` (not 0), from the maths library.
Turn TurnOfRadians(float radians);
// The turn by `degrees` about the screen axis. cos 0 is 1 and sin ±0 is ±0 exactly, so the many
// objects that never turn skip the library call.
inline Turn TurnOf(float degrees) {
  const float r = degrees * kDeg2Rad;
  return r == 0.0f ? Turn{1.0f, r} : TurnOfRadians(r);
}
inline Vec2 Rotate(Vec2 v, const Turn& t) { return {v.x * t.cos - v.y * t.sin, v.x * t.sin + v.y * t.cos}; }
inline Vec2 Rotate(Vec2 v, float degrees) { return Rotate(v, TurnOf(degrees)); }
// Unit axes of an object turned by `t` (or by `degrees`) about the screen axis.
inline Vec2 RightAxis(const Turn& t) { return {t.cos, t.sin}; }
inline Vec2 UpAxis(const Turn& t) { return {-t.sin, t.cos}; }
inline Vec2 RightAxis(float degrees) { return RightAxis(TurnOf(degrees)); }
inline Vec2 UpAxis(float degrees) { return UpAxis(TurnOf(degrees)); }

}  // namespace math
}  // namespace nk
