/*
 * Turns a pointer's screen position into `input` and moves the handle to match. Pointer events
 * pass through Drag, which divides the offset from the background's centre by its pixel radius, to
 * Deflect, which applies the axis restriction, then the dead zone and unit limit, and places the
 * handle. One pointer owns the stick from press to lift; lifting it, or disabling a held stick,
 * ends in Release.
 */
#include "hero/Joystick.h"

#include <cmath>

#include "hero/PlayerMovement.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace nk {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kUp{0.0f, 1.0f};

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

}  // namespace

void Joystick::SetHandleRange(float value) { handleRange = std::abs(value); }

void Joystick::SetDeadZone(float value) { deadZone = std::abs(value); }

void Joystick::OnStart() {
  // Passing the fields through their own setters makes negative scene values positive.
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  baseRect = GetComponent<RectTransform>();
  canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
  if (RectTransform* back = background.Get()) back->pivot = kCentre;
  if (RectTransform* knob = handle.Get()) {
    knob->anchorMin = kCentre;
    knob->anchorMax = kCentre;
    knob->pivot = kCentre;
    knob->anchoredPosition = Vec2{};
  }
}

// With both axes allowed, an axis reads 0 while the stick points less than 22.5 degrees from the
// other axis's line. At input (0.3, 0.9) the angle from up is about 18 degrees, so the horizontal
// axis gives 0 and the vertical gives 1.
float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
  if (value == 0.0f) return 0.0f;
  if (axisOptions != AxisOptions::Both) return Sign(value);
  const float angle = Vec2::Angle(input, kUp);
  switch (snapAxis) {
    case AxisOptions::Horizontal:
      return (angle < 22.5f || angle > 157.5f) ? 0.0f : Sign(value);
    case AxisOptions::Vertical:
      return (angle > 67.5f && angle < 112.5f) ? 0.0f : Sign(value);
    case AxisOptions::Both:
      break;
  }
  return value;
}

void Joystick::FormatInput() {
  if (axisOptions == AxisOptions::Horizontal) input = {input.x, 0.0f};
  if (axisOptions == AxisOptions::Vertical) input = {0.0f, input.y};
}

// Lengths between the dead zone and 1 pass unchanged, without rescaling: with a dead zone of 0.2,
// a length of 0.21 stays 0.21.
void Joystick::HandleInput(float magnitude, Vec2 normalised) {
  if (magnitude <= deadZone) {
    input = Vec2{};
  } else if (magnitude > 1.0f) {
    input = normalised;
  }
}

void Joystick::Deflect(Vec2 raw) {
  input = raw;
  FormatInput();
  // The length is measured after the axis restriction, so a raw (3, 0.5) on a vertical stick
  // counts as 0.5 and is not normalised.
  HandleInput(input.Length(), input.Normalized());
  if (RectTransform* knob = handle.Get()) {
    const RectTransform* back = background.Get();
    const Vec2 radius = back != nullptr ? back->size() * 0.5f : Vec2{};
    knob->anchoredPosition = Vec2::Scale(input, radius) * handleRange;
  }
}

void Joystick::Release() {
  input = Vec2{};
  if (RectTransform* knob = handle.Get()) knob->anchoredPosition = Vec2{};
  if (PlayerMovement* hero = player.Get()) hero->StopJoystick();
}

Vec2 Joystick::RadiusInPixels() const {
  const RectTransform* back = background.Get();
  if (back == nullptr) return Vec2{};
  const Canvas* c = canvas.Get();
  return back->size() * 0.5f * (c != nullptr ? c->scaleFactor() : 1.0f);
}

Vec2 Joystick::ScreenPointFor(Vec2 deflection) const {
  const RectTransform* back = background.Get();
  if (back == nullptr) return Vec2{};
  return back->ScreenCentre() + Vec2::Scale(deflection, RadiusInPixels());
}

void Joystick::Drag(Vec2 screenPoint) {
  const RectTransform* back = background.Get();
  const Vec2 radius = RadiusInPixels();
  // A background without size would make the divisions below divide by zero.
  if (back == nullptr || radius.x <= 0.0f || radius.y <= 0.0f) return;
  const Vec2 d = screenPoint - back->ScreenCentre();
  Deflect({d.x / radius.x, d.y / radius.y});
}

void Joystick::LetGoOfPointer() {
  heldByPointer_ = false;
  pointerId_ = -1;
  Release();
}

void Joystick::OnDisable() {
  // A stick hidden under a finger never hears that finger lift.
  if (heldByPointer_) LetGoOfPointer();
}

bool Joystick::OnPointerDown(const PointerEvent& e) {
  // A second finger's press is consumed but does not take the stick from the first.
  if (heldByPointer_) return true;
  heldByPointer_ = true;
  pointerId_ = e.pointerId;
  Drag(e.position);
  return true;
}

bool Joystick::OnDrag(const PointerEvent& e) {
  if (heldByPointer_ && e.pointerId == pointerId_) Drag(e.position);
  return true;
}

bool Joystick::OnPointerUp(const PointerEvent& e) {
  if (heldByPointer_ && e.pointerId == pointerId_) LetGoOfPointer();
  return true;
}

}  // namespace nk
