#pragma once
// A small step sequencer for the music loops. The loop is a whole number of bars at a fixed tempo;
// each part (bass, chords, tune, drums) plays into its own circular track, so its effects stay its
// own and whatever rings past the last bar comes round into the first. The parts are then panned
// and mixed into one stereo loop.
#include <deque>
#include <string_view>
#include <vector>

#include "art/Synth.h"

namespace nk::art {

// Positions and lengths in beats; `beat` counts from the start of the loop.
struct MusicStep {
  float beat = 0.0f;
  float beats = 1.0f;
  float pitch = 60.0f;  // MIDI note number (60 is middle C)
  float velocity = 1.0f;
};

using DrumHit = void (*)(Synth& track, float at, float gain);

class MusicSequencer {
 public:
  MusicSequencer(float bpm, int beatsPerBar, int bars);

  int bars() const { return bars_; }
  int beatsPerBar() const { return beatsPerBar_; }
  float Seconds(float beats) const { return beats * secondsPerBeat_; }
  float loopSeconds() const { return Seconds(static_cast<float>(bars_ * beatsPerBar_)); }

  // A new part, from -1 (left) to 1 (right). The reference stays valid while the sequencer lives.
  Synth& AddPart(float pan);

  // Each step plays `voice` with the step's start, length, pitch and loudness.
  void Play(Synth& part, const Note& voice, const std::vector<MusicStep>& steps) const;
  void Play(Synth& part, const Pluck& voice, const std::vector<MusicStep>& steps) const;
  // A drum line, one string per bar (cycled when shorter than the loop) and one character per
  // even step of the bar: 'X' accent, 'x' hit, 'o' ghost note, anything else a rest.
  void Drum(Synth& part, DrumHit hit, const std::vector<std::string_view>& bars, float gain) const;

  // Constant-power panning, samples interleaved left, right.
  std::vector<float> MixStereo() const;

 private:
  struct Part {
    Synth track;
    float pan;
  };

  float secondsPerBeat_;
  int beatsPerBar_;
  int bars_;
  std::deque<Part> parts_;
};

}  // namespace nk::art
