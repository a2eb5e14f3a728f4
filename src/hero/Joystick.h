#pragma once
// An on-screen stick: a round background with a handle that follows the finger inside it. The
// pointer's place over the background becomes an input vector of length at most 1, with a dead
// zone, an optional restriction to one axis and an optional snapping of each axis to -1, 0 or 1.
// The stick sits on its own rectangle inside a canvas; the background is a child of it and the
// handle a child of the background. The move stick is a FixedJoystick; the aim stick a
// ShooterJoystick.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Canvas;
class PlayerMovement;
class RectTransform;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick : public Component {
 public:
  // The hero's movement, told when the move stick is let go. Unused on the aim stick.
  Ref<PlayerMovement> player;
  float handleRange = 1.0f;  // fraction of the background's radius the handle may travel
  float deadZone = 0.0f;     // input lengths up to this count as none
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  Ref<RectTransform> baseRect;
  Ref<Canvas> canvas;
  // Each component in -1..1, length at most 1.
  Vec2 input{};

  float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
  float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  float HandleRange() const { return handleRange; }
  void SetHandleRange(float value);
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float value);
  virtual bool HasInput() const { return input != Vec2{}; }

  float SnapFloat(float value, AxisOptions snapAxis) const;
  void FormatInput();
  void HandleInput(float magnitude, Vec2 normalised);

  // Deflects the stick by `raw` (in background radii, before the dead zone and the unit limit),
  // as a drag to that point would. The keyboard uses it too.
  void Deflect(Vec2 raw);
  // Lets the stick go: idle input, centred handle, and the move stick stops the hero.
  void Release();
  // The screen point a drag must reach to deflect the stick by `deflection`.
  Vec2 ScreenPointFor(Vec2 deflection) const;
  // A pointer holds the stick (pressed on it and not yet lifted).
  bool heldByPointer() const { return heldByPointer_; }

  void OnStart() override;
  void OnDisable() override;
  bool OnPointerDown(const PointerEvent& e) override;
  bool OnDrag(const PointerEvent& e) override;
  bool OnPointerUp(const PointerEvent& e) override;

 private:
  // Half the background's size in screen pixels.
  Vec2 RadiusInPixels() const;
  void Drag(Vec2 screenPoint);
  void LetGoOfPointer();

  bool heldByPointer_ = false;
  int pointerId_ = -1;
};

}  // namespace nk
