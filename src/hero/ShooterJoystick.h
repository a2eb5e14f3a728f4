#pragma once
// The aim stick: a Joystick that counts only at night. At every nightfall and daybreak it plays
// its show or hide animation; by day it stays on screen dimmed and shrunk, and reports no input
// even while pressed.
#include <memory>

#include "platform/Event.h"
#include "hero/Joystick.h"

namespace nk {

class Animator;
class Image;

class ShooterJoystick : public Joystick {
 public:
  // The animator's states: "Shown" at night, "Hidden" by day (the entry state).
  static constexpr const char* kShownState = "Shown";

  Ref<Animator> animator;
  // The look of the hidden stick, and how long the change takes (scene settings).
  float hiddenOpacity = 0.35f;
  float hiddenScale = 0.8f;
  float fadeSeconds = 0.4f;
  Ref<Image> backgroundImage;
  Ref<Image> handleImage;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ShooterJoystick>(*this); }
  void CloneOver(Component& spare) const override { Recast<ShooterJoystick>(spare, *this); }

  bool HasInput() const override;
  void ToggleJoystick();

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void ApplyLook();

  Event::ListenerId toggleListener_ = 0;
  float shown_ = 0.0f;  // 0 hidden … 1 shown
};

}  // namespace nk
