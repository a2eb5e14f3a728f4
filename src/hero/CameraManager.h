#pragma once
// Keeps the stage's view on the hero and lets the player zoom, by pinching two fingers and with
// the mouse wheel, within limits. It sits on the main camera's object; following the hero is the
// last thing it does each frame, so the view always ends the frame on the hero.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Camera;

class CameraManager : public Behaviour<CameraManager> {
 public:
  // Orthographic-size change per pixel of change in the fingers' distance.
  static constexpr float kPinchRate = -0.01f;

  float zoomSpeed = 30.0f;  // orthographic-size units per wheel notch per second
  bool enableMovementLimits = false;
  Vec2 heightLimit{};  // (minimum, maximum) of y
  Vec2 widthLimit{};   // (minimum, maximum) of x
  Vec2 zoomLimit{4.5f, 9.5f};  // (minimum, maximum) orthographic size
  Vec2 initialPos{};
  Vec2 pos{};
  Vec2 touchStart{};  // the world point under the pointer when the primary button last went down
  Vec2 offset{};      // from the hero
  Ref<GameObject> player;
  bool isTouchStartedOnUI = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  void PinchZoom(Camera& camera);
  void ScrollZoom(Camera& camera);
  void ApplyLimits();
  void SetZoom(Camera& camera, float size) const;
};

}  // namespace nk
