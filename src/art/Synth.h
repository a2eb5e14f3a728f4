#pragma once
// The synthesiser every sound of the game is made with: a mono float track at 44100 Hz that notes
// are played into, and a few whole-track effects. A note is an oscillator (sine, triangle, square,
// saw or seeded noise, optionally phase-modulated for bells and metal) shaped by an ADSR envelope,
// an optional pitch slide and vibrato, and its own resonant filter. Plucked strings use a
// Karplus-Strong delay line. Everything is deterministic: noise comes from each note's seed.
//
// A circular track wraps: what rings past its end sounds at its start, so a music loop joins
// seamlessly whatever the last bar leaves ringing.
#include <cstdint>
#include <vector>

#include "art/SynthFilter.h"

namespace nk::art {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Times in seconds. Attack rises linearly to full level, decay falls to the sustain level, and the
// release falls from wherever the envelope stands when the key is let go; both falls are curved like
// a struck or plucked sound and end exactly at their target, so notes never click off.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.0f;  // 0 to 1
  float release = 0.05f;
};

struct NoteFilter {
  FilterMode mode = FilterMode::None;
  float cutoff = 1000.0f;  // Hz at the note's start
  float cutoffEnd = 0.0f;  // Hz at the end of the hold; 0 keeps the cutoff
  float resonance = 0.707f;
};

struct Note {
  float start = 0.0f;  // seconds into the track
  float hold = 0.1f;   // seconds the key is down; the release follows
  float freq = 440.0f;
  float freqEnd = 0.0f;  // the pitch slides (exponentially) to this by the end of the hold; 0 keeps it
  Wave wave = Wave::Sine;
  float gain = 0.5f;
  Envelope env{};
  float pulseWidth = 0.5f;  // square only
  float vibratoHz = 0.0f;
  float vibratoCents = 0.0f;
  // Phase modulation by a sine at fmRatio × the pitch. The depth follows the envelope, so a bell is
  // bright when struck and mellows as it rings. A ratio of 0 turns it off.
  float fmRatio = 0.0f;
  float fmIndex = 0.0f;
  NoteFilter filter{};
  std::uint32_t seed = 1;  // noise only
};

struct Pluck {
  float start = 0.0f;
  float freq = 220.0f;
  float ring = 0.6f;        // seconds until the string has faded by 40 dB
  float brightness = 0.5f;  // 0 a dull thump, 1 a bright twang
  float gain = 0.5f;
  std::uint32_t seed = 1;
};

class Synth {
 public:
  static constexpr int kRate = 44100;

  explicit Synth(float seconds, bool circular = false);

  void Play(const Note& note);
  void Play(const Pluck& pluck);

  // Runs the whole track through one filter section.
  void Filter(FilterMode mode, float cutoffHz, float resonance = 0.707f);
  // A feedback delay: each echo `seconds` after the last, `feedback` times as loud, mixed in at `mix`.
  void Echo(float seconds, float feedback, float mix);
  // Soft clipping by tanh; `drive` > 1 adds grit to booms and growls.
  void Saturate(float drive);
  void Mix(const Synth& other, float gain);

  const std::vector<float>& samples() const { return samples_; }
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  bool circular() const { return circular_; }

  static float Hz(float midiNote);

 private:
  long Wrapped(long index) const;
  // How many of `length` samples from `first` land in the track: all of them on a loop.
  long Span(long first, long length) const;

  std::vector<float> samples_;
  bool circular_;
};

}  // namespace nk::art
