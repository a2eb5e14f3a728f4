#include "frontend/ButtonPulse.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace nk {

void ButtonPulse::Play() {
  playing = true;
  phase_ = 0.0f;
}

void ButtonPulse::Stop() {
  playing = false;
  transform().SetLocalScale({1.0f, 1.0f});
}

void ButtonPulse::OnFrame() {
  if (!playing) return;
  // Unscaled, so the arrow keeps breathing whatever the game's time scale.
  phase_ = std::fmod(phase_ + Time::unscaledDeltaTime() / kPeriod, 1.0f);
  const float grow = 1.0f + kAmplitude * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * phase_));
  transform().SetLocalScale({grow, grow});
}

}  // namespace nk
