#pragma once
// Ready-made instrument voices the cues and the music share; each returns a note to adjust and
// play.
#include "art/Synth.h"

namespace nk::art {

class SynthVoices {
 public:
  // A brass section: a saw whose filter opens as the note speaks.
  static Note Brass(float start, float hold, float midi, float gain);
  // A struck metal or glass body: inharmonic phase modulation (at `ratio`, `index` deep) that
  // mellows as it rings for `ring` seconds.
  static Note Bell(float start, float freq, float ring, float ratio, float index, float gain);
  // A hollow knock of wood on wood.
  static Note Knock(float start, float freq, float gain);
  // A short burst of filtered noise: clicks, ticks, crackle and dust.
  static Note Burst(float start, float ring, FilterMode mode, float cutoff, float gain, std::uint32_t seed);
};

}  // namespace nk::art
