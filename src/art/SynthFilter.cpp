#include "art/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Synth.h"

namespace nk::art {

SynthFilter::SynthFilter(FilterMode mode, float cutoffHz, float resonance)
    : mode_(mode), damping_(1.0f / std::max(resonance, 0.1f)) {
  SetCutoff(cutoffHz);
}

void SynthFilter::SetCutoff(float cutoffHz) {
  // Above ~0.45 of the sample rate the prewarp blows up; nothing we make needs it.
  const float hz = std::clamp(cutoffHz, 10.0f, 0.45f * Synth::kRate);
  g_ = std::tan(std::numbers::pi_v<float> * hz / Synth::kRate);
  a1_ = 1.0f / (1.0f + g_ * (g_ + damping_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

}  // namespace nk::art
