/*
 * Ties the stick to the day and night clock in two separate ways: input is gated directly by the
 * clock's night flag, while the look follows the animator's state. The clock's event only fires a
 * trigger on the animator. Each frame then compares the animator's state with the shown state and
 * moves one fraction toward 1 or 0, and opacity and scale are both derived from that fraction.
 */
#include "hero/ShooterJoystick.h"

#include "core/HandleParts.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

void SetOpacity(const Ref<Image>& image, float opacity) {
  if (Image* i = image.Get()) i->color.a = opacity;
}

}  // namespace

bool ShooterJoystick::HasInput() const {
  return Joystick::HasInput() && DayNightManager::_instance != nullptr && DayNightManager::_instance->isNight;
}

void ShooterJoystick::ToggleJoystick() {
  if (Animator* a = animator.Get()) a->SetTrigger("Toggle");
}

void ShooterJoystick::OnStart() {
  Joystick::OnStart();
  if (DayNightManager* clock = DayNightManager::_instance) {
    toggleListener_ = clock->OnDayNightChange.Add(Bind(*this, &ShooterJoystick::ToggleJoystick));
  }
  ApplyLook();
}

void ShooterJoystick::OnDestroy() {
  // The clock can be gone before the stick, and an id of 0 means no listener was added at start.
  if (DayNightManager::_instance != nullptr && toggleListener_ != 0) {
    DayNightManager::_instance->OnDayNightChange.Remove(toggleListener_);
  }
}

void ShooterJoystick::OnFrame() {
  const Animator* a = animator.Get();
  const float target = (a != nullptr && a->currentState() == kShownState) ? 1.0f : 0.0f;
  // The change plays on real time, so the stick still comes and goes while the game is paused.
  const float step = fadeSeconds > 0.0f ? Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
  // Both branches clamp at the target, so a long frame cannot overshoot. With fadeSeconds 0.4, a
  // frame of 0.1 s gives a step of 0.25, and the full change takes four frames.
  shown_ = shown_ < target ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
  ApplyLook();
}

void ShooterJoystick::ApplyLook() {
  const float opacity = math::Lerp(hiddenOpacity, 1.0f, shown_);
  SetOpacity(backgroundImage, opacity);
  SetOpacity(handleImage, opacity);
  const float scale = math::Lerp(hiddenScale, 1.0f, shown_);
  transform().SetLocalScale({scale, scale});
}

}  // namespace nk
