#pragma once
// The drum kit, built from the synthesiser's notes: the music's beat and the thumps and rattles
// of the cues. `at` is seconds into the track, `gain` the hit's loudness.
#include <cstdint>

#include "art/Synth.h"

namespace nk::art {

class SynthDrums {
 public:
  // A sine whose pitch drops fast from a click into a low body.
  static void Kick(Synth& track, float at, float gain);
  // A short tonal body under a band of rattling noise.
  static void Snare(Synth& track, float at, float gain, std::uint32_t seed = 7);
  // Closed hi-hat: a tick of very high noise. `open` lets it ring.
  static void Hat(Synth& track, float at, float gain, bool open = false, std::uint32_t seed = 11);
  // A deep hand drum tuned to `freq`, sagging in pitch as it rings.
  static void Tom(Synth& track, float at, float freq, float gain);
};

}  // namespace nk::art
