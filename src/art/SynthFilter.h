#pragma once
// A state-variable filter (the trapezoidal form, stable under fast cutoff sweeps) that gives the
// low-, high- and band-pass outputs of one resonant two-pole section. Notes carry one each for
// their timbre; whole clips run through one for a final tone-shaping pass.
namespace nk::art {

enum class FilterMode { None, LowPass, HighPass, BandPass };

class SynthFilter {
 public:
  // `resonance` is the section's Q: 0.707 is flat, higher values ring at the cutoff.
  SynthFilter(FilterMode mode, float cutoffHz, float resonance);

  // Cheap enough to call every few samples while sweeping.
  void SetCutoff(float cutoffHz);
  // Inline: it runs once per sample of every filtered note.
  float Process(float in) {
    if (mode_ == FilterMode::None) return in;
    const float v3 = in - ic2_;
    const float band = a1_ * ic1_ + a2_ * v3;
    const float low = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * band - ic1_;
    ic2_ = 2.0f * low - ic2_;
    switch (mode_) {
      case FilterMode::LowPass: return low;
      case FilterMode::HighPass: return in - damping_ * band - low;
      case FilterMode::BandPass: return damping_ * band;  // unity gain at the centre
      case FilterMode::None: break;
    }
    return in;
  }

 private:
  FilterMode mode_;
  float damping_;
  float g_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace nk::art
