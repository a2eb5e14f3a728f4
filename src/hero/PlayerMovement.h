#pragma once
// Steers the hero: it walks the way the move stick points and faces that way; at night the aim
// stick turns it and fires while held; otherwise it turns to the pointer, and the primary button
// held outside the interface fires. Walking shows the walk cycle of the time of day, standing the
// still image of the time of day. Walking, aiming and firing run in the physics step.
#include <string>

#include "core/Facing.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Animator;
class Joystick;
class PlayerHp;
class PlayerShooter;
class Rigidbody2D;
class ShooterJoystick;
class SpriteRenderer;

class PlayerMovement : public Behaviour<PlayerMovement> {
 public:
  // An aim deflection must be longer than this to turn the hero; a shorter one fires straight on.
  static constexpr float kTurnDeflection = 0.33333334f;

  // Walking factor: velocity = stick direction × speed × the physics step's duration.
  float speed = 250.0f;
  Ref<Rigidbody2D> rb;
  Ref<PlayerHp> pHp;
  Ref<PlayerShooter> ps;
  Ref<Joystick> joystick;
  Ref<ShooterJoystick> shooterJoystick;
  Ref<Animator> animator;
  Ref<SpriteRenderer> spriteRenderer;
  std::string daySprite;
  std::string nightSprite;

  // The animator's trigger ids, hashed once.
  static const int Walk;
  static const int Stop;
  static const int WalkD;

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override { HandleMovement(); }

  void HandleMovement();
  void JoystickMovement();
  void RotateToCursor();
  // Turns the hero so that its local x axis points along `vec`.
  void HandleRotation(Vec2 vec);
  // Called by the move stick when it is let go: the body stops at once.
  void StopJoystick();

  static float AngleBetweenTwoPoints(Vec2 a, Vec2 b) { return nk::AngleBetweenTwoPoints(a, b); }

 private:
  bool CanTurnToCursor() const;
  void AimAndFire();
  void ShowWalking(bool night);
  void ShowStanding(bool night);
};

}  // namespace nk
