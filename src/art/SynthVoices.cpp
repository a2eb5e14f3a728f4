/*
 * Each voice fills in a note and returns it by value without playing it, so a caller can still
 * change fields before handing it to a track. Brass takes its pitch as a MIDI number and converts
 * it, while Bell and Knock take hertz directly.
 */
#include "art/SynthVoices.h"

namespace nk::art {

Note SynthVoices::Brass(float start, float hold, float midi, float gain) {
  return Note{.start = start, .hold = hold, .freq = Synth::Hz(midi), .wave = Wave::Saw, .gain = gain,
              .env = {.attack = 0.025f, .decay = 0.2f, .sustain = 0.7f, .release = 0.22f},
              .vibratoHz = 5.5f, .vibratoCents = 7.0f,
              .filter = {.mode = FilterMode::LowPass, .cutoff = 700.0f, .cutoffEnd = 3200.0f}};
}

Note SynthVoices::Bell(float start, float freq, float ring, float ratio, float index, float gain) {
  // `ring` is both hold and decay, so the note is not let go before its decay has run.
  return Note{.start = start, .hold = ring, .freq = freq, .gain = gain,
              .env = {.attack = 0.001f, .decay = ring, .release = 0.05f}, .fmRatio = ratio, .fmIndex = index};
}

Note SynthVoices::Knock(float start, float freq, float gain) {
  return Note{.start = start, .hold = 0.05f, .freq = freq, .freqEnd = 0.9f * freq, .wave = Wave::Triangle,
              .gain = gain, .env = {.attack = 0.0008f, .decay = 0.07f, .release = 0.02f}};
}

Note SynthVoices::Burst(float start, float ring, FilterMode mode, float cutoff, float gain, std::uint32_t seed) {
  // The Q of 1.5 is fixed, so in every mode the caller's cutoff colours the noise.
  return Note{.start = start, .hold = ring, .wave = Wave::Noise, .gain = gain,
              .env = {.attack = 0.0005f, .decay = ring, .release = 0.01f},
              .filter = {.mode = mode, .cutoff = cutoff, .resonance = 1.5f}, .seed = seed};
}

}  // namespace nk::art
