#pragma once
// A gentle breathing of a button's size that draws the eye to it (the page arrow that leads on).
// While it is stopped the button rests at its own size.
#include "platform/Component.h"

namespace nk {

class ButtonPulse : public Behaviour<ButtonPulse> {
 public:
  static constexpr float kPeriod = 1.2f;     // seconds per breath
  static constexpr float kAmplitude = 0.08f;  // share of the size gained at the peak

  bool playing = false;

  void Play();
  void Stop();
  void OnFrame() override;

 private:
  float phase_ = 0.0f;
};

}  // namespace nk
