/*
 * Each hit adds one or two notes to the caller's track, and layered notes share the same start
 * time so they are heard as one drum. The caller's gain scales each layer, which keeps the balance
 * between body and noise fixed at any loudness. No state is kept between hits.
 */
#include "art/SynthDrums.h"

namespace nk::art {

void SynthDrums::Kick(Synth& track, float at, float gain) {
  track.Play(Note{.start = at, .hold = 0.09f, .freq = 160.0f, .freqEnd = 46.0f, .gain = gain,
                  .env = {.attack = 0.001f, .decay = 0.32f, .release = 0.06f}});
  // The click: 6 ms of low-passed noise at 35% of the hit's gain, against a body held for 90 ms.
  track.Play(Note{.start = at, .hold = 0.006f, .wave = Wave::Noise, .gain = 0.35f * gain,
                  .env = {.attack = 0.0005f, .decay = 0.006f, .release = 0.004f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 3000.0f}, .seed = 3});
}

void SynthDrums::Snare(Synth& track, float at, float gain, std::uint32_t seed) {
  track.Play(Note{.start = at, .hold = 0.05f, .freq = 200.0f, .freqEnd = 165.0f, .wave = Wave::Triangle,
                  .gain = 0.6f * gain, .env = {.attack = 0.001f, .decay = 0.09f, .release = 0.03f}});
  track.Play(Note{.start = at, .hold = 0.12f, .wave = Wave::Noise, .gain = gain,
                  .env = {.attack = 0.001f, .decay = 0.16f, .release = 0.05f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 3200.0f, .resonance = 0.6f}, .seed = seed});
}

void SynthDrums::Hat(Synth& track, float at, float gain, bool open, std::uint32_t seed) {
  // One value sets both hold and decay, so an open hat lengthens both together, from 35 ms to 220
  // ms.
  const float ring = open ? 0.22f : 0.035f;
  track.Play(Note{.start = at, .hold = ring, .wave = Wave::Noise, .gain = gain,
                  .env = {.attack = 0.0005f, .decay = ring, .release = 0.02f},
                  .filter = {.mode = FilterMode::HighPass, .cutoff = 7500.0f}, .seed = seed});
}

void SynthDrums::Tom(Synth& track, float at, float freq, float gain) {
  // The pitch ends a quarter below where it starts, so a tom at 100 Hz sinks to 75 Hz.
  track.Play(Note{.start = at, .hold = 0.2f, .freq = freq, .freqEnd = 0.75f * freq, .gain = gain,
                  .env = {.attack = 0.002f, .decay = 0.45f, .release = 0.1f}});
  track.Play(Note{.start = at, .hold = 0.01f, .wave = Wave::Noise, .gain = 0.25f * gain,
                  .env = {.attack = 0.0005f, .decay = 0.02f, .release = 0.01f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 1200.0f}, .seed = 5});
}

}  // namespace nk::art
