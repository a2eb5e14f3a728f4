#include "art/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nk::art {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / Synth::kRate;
// Envelopes, vibrato and filter sweeps move at a control rate of one update per 32 samples
// (0.7 ms), the level ramping linearly in between: inaudible, and it halves the cost of a note.
constexpr int kControlStride = 32;

// std::floor is a library call on the baseline x86-64 target; truncation is one instruction.
float FastFloor(float x) {
  const auto i = static_cast<float>(static_cast<int>(x));
  return i - static_cast<float>(i > x);
}

float Wrap(float phase) { return phase - FastFloor(phase); }

// Advancing a phase by less than a cycle needs no floor. This sits on every oscillator's
// sample-to-sample dependency chain, so it has to be short.
float Advance(float phase, float step) {
  phase += step;
  return phase >= 1.0f ? phase - 1.0f : phase;
}

// sin(2π × cycles) by a short odd polynomial after folding the angle into a quarter turn: no
// table, no library call, errors below 1e-5. The bank evaluates it millions of times at start-up.
float Sine(float cycles) {
  float x = cycles - FastFloor(cycles + 0.5f);  // the nearest half turn either side of zero
  x = std::max(std::min(x, 0.5f - x), -0.5f - x);  // branch-free: the angle is not predictable
  const float a = kTwoPi * x, a2 = a * a, a4 = a2 * a2;
  // Estrin's grouping keeps the dependency chain short, so successive samples overlap.
  const float low = 1.0f - a2 / 6.0f, mid = 1.0f / 120.0f - a2 / 5040.0f;
  return a * (low + a4 * (mid + a4 / 362880.0f));
}

// Smooths the saw's and square's jumps over one sample either side, which removes the harsh
// aliasing a naive edge has at high pitches.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x6D2B79F5u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

class Oscillator {
 public:
  Oscillator(Wave wave, float pulseWidth, std::uint32_t seed) : wave_(wave), width_(pulseWidth), noise_(seed) {}

  // `step` is the pitch in cycles per sample; `offset` the phase modulation in cycles.
  float Next(float step, float offset) {
    const float p = Wrap(phase_ + offset);
    phase_ = Advance(phase_, step);
    switch (wave_) {
      case Wave::Sine: return Sine(p);
      case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
      case Wave::Saw: return 2.0f * p - 1.0f - PolyBlep(p, step);
      case Wave::Square:
        return (p < width_ ? 1.0f : -1.0f) + PolyBlep(p, step) - PolyBlep(Wrap(p + 1.0f - width_), step);
      case Wave::Noise: return noise_.Next();
    }
    return 0.0f;
  }

 private:
  Wave wave_;
  float width_;
  Noise noise_;
  float phase_ = 0.0f;
};

float Fall(float x) {
  const float rest = 1.0f - std::min(x, 1.0f);
  return rest * rest * rest;
}

// The envelope, with its reciprocals worked out once per note.
class EnvelopeShape {
 public:
  explicit EnvelopeShape(const Envelope& env)
      : attackRate_(1.0f / std::max(env.attack, 1e-5f)),
        decayRate_(1.0f / std::max(env.decay, 1e-4f)),
        attack_(env.attack),
        sustain_(env.sustain) {}

  float Held(float t) const {
    if (t < attack_) return t * attackRate_;
    return sustain_ + (1.0f - sustain_) * Fall((t - attack_) * decayRate_);
  }

 private:
  float attackRate_, decayRate_, attack_, sustain_;
};

// The per-sample factor that takes `from` to `to` in `samples` steps; 1 when there is no target.
float Glide(float from, float to, long samples) {
  if (to <= 0.0f || from <= 0.0f) return 1.0f;
  return std::pow(to / from, 1.0f / static_cast<float>(samples));
}

long ToSamples(float seconds) { return std::lround(seconds * Synth::kRate); }

}  // namespace

Synth::Synth(float seconds, bool circular)
    : samples_(static_cast<std::size_t>(std::max(1L, ToSamples(seconds)))), circular_(circular) {}

float Synth::Hz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

long Synth::Wrapped(long index) const {
  const long size = static_cast<long>(samples_.size());
  return ((index % size) + size) % size;
}

long Synth::Span(long first, long length) const {
  if (circular_) return length;
  return std::clamp(static_cast<long>(samples_.size()) - first, 0L, length);
}

void Synth::Play(const Note& note) {
  const long held = std::max(1L, ToSamples(note.hold));
  const long released = std::max(1L, ToSamples(note.env.release));
  const EnvelopeShape shape(note.env);
  const float releaseFrom = shape.Held(note.hold);
  const float releaseRate = 1.0f / static_cast<float>(released);
  const auto level = [&](long i) {
    return i < held ? shape.Held(static_cast<float>(i) * kSampleTime)
                    : releaseFrom * Fall(static_cast<float>(i - held) * releaseRate);
  };
  const float pitchGlide = Glide(note.freq, note.freqEnd, held);
  const float cutoffGlide = std::pow(Glide(note.filter.cutoff, note.filter.cutoffEnd, held), kControlStride);
  const float vibratoDepth = note.vibratoCents * std::numbers::ln2_v<float> / 1200.0f;
  const float vibratoStep = note.vibratoHz * kControlStride * kSampleTime;
  const bool fm = note.fmRatio > 0.0f;
  const float fmDepth = note.fmIndex / kTwoPi;

  Oscillator osc(note.wave, note.pulseWidth, note.seed);
  SynthFilter filter(note.filter.mode, note.filter.cutoff, note.filter.resonance);
  float step = note.freq * kSampleTime, cutoff = note.filter.cutoff, modPhase = 0.0f, vibratoPhase = 0.0f;
  const long first = ToSamples(note.start);
  const long count = Span(first, held + released);
  const long size = static_cast<long>(samples_.size());
  long out = circular_ ? Wrapped(first) : first;
  float gain = 0.0f;
  for (long block = 0; block < count; block += kControlStride) {
    const long end = std::min(count, block + kControlStride);
    const float gainEnd = level(end) * note.gain;
    const float gainStep = (gainEnd - gain) / static_cast<float>(end - block);
    const float vibrato = 1.0f + vibratoDepth * Sine(vibratoPhase);
    vibratoPhase = Advance(vibratoPhase, vibratoStep);
    for (long i = block; i < end; ++i, out = out + 1 == size ? 0 : out + 1) {
      const float f = step * vibrato;
      float offset = 0.0f;
      if (fm) {
        offset = fmDepth * gain * Sine(modPhase);
        modPhase = Advance(modPhase, f * note.fmRatio);
      }
      samples_[static_cast<std::size_t>(out)] += filter.Process(osc.Next(f, offset)) * gain;
      gain += gainStep;
      if (i < held) step *= pitchGlide;
    }
    if (block < held && cutoffGlide != 1.0f) filter.SetCutoff(cutoff *= cutoffGlide);
  }
}

void Synth::Play(const Pluck& pluck) {
  const long period = std::max(2L, ToSamples(1.0f / pluck.freq));
  const long length = ToSamples(pluck.ring);
  const long fadeStart = length - ToSamples(0.005f);
  // The string starts as a burst of noise, dulled for a softer pluck, and loses energy and
  // brightness on every trip along the delay line.
  Noise noise(pluck.seed);
  std::vector<float> line(static_cast<std::size_t>(period));
  float smooth = 0.0f;
  for (float& v : line) {
    smooth += (0.15f + 0.85f * pluck.brightness) * (noise.Next() - smooth);
    v = smooth;
  }
  const float loss = std::pow(0.01f, static_cast<float>(period) / static_cast<float>(length));
  const float blend = 0.5f - 0.45f * pluck.brightness;
  const long first = ToSamples(pluck.start);
  const long count = Span(first, length);
  long out = circular_ ? Wrapped(first) : first;
  const long size = static_cast<long>(samples_.size());
  std::size_t k = 0;
  for (long i = 0; i < count; ++i, out = out + 1 == size ? 0 : out + 1) {
    const std::size_t next = k + 1 == line.size() ? 0 : k + 1;
    const float value = line[k];
    line[k] = loss * ((1.0f - blend) * value + blend * line[next]);
    k = next;
    const float fade = i < fadeStart ? 1.0f : static_cast<float>(length - i) / static_cast<float>(length - fadeStart);
    samples_[static_cast<std::size_t>(out)] += value * pluck.gain * fade;
  }
}

void Synth::Filter(FilterMode mode, float cutoffHz, float resonance) {
  SynthFilter filter(mode, cutoffHz, resonance);
  // A loop's filter starts warm, as if the track had already been playing round.
  if (circular_)
    for (float v : samples_) filter.Process(v);
  for (float& v : samples_) v = filter.Process(v);
}

void Synth::Echo(float seconds, float feedback, float mix) {
  const long size = static_cast<long>(samples_.size());
  const long delay = std::max(1L, std::min(ToSamples(seconds), size - 1));
  std::vector<float> wet(samples_.size(), 0.0f);
  // A loop goes round twice so echoes of its end land on its start.
  const long steps = circular_ ? 2 * size : size;
  for (long n = circular_ ? 0 : delay; n < steps; ++n) {
    const long at = n < size ? n : n - size;
    const long src = at >= delay ? at - delay : at - delay + size;
    wet[static_cast<std::size_t>(at)] = samples_[static_cast<std::size_t>(src)] + feedback * wet[static_cast<std::size_t>(src)];
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += mix * wet[i];
}

void Synth::Saturate(float drive) {
  for (float& v : samples_) v = std::tanh(drive * v);
}

void Synth::Mix(const Synth& other, float gain) {
  const std::size_t count = static_cast<std::size_t>(Span(0, static_cast<long>(other.samples_.size())));
  for (std::size_t i = 0; i < count; ++i) samples_[i % samples_.size()] += gain * other.samples_[i];
}

}  // namespace nk::art
