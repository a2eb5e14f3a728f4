/*
 * Renders the cues of buttons, purchases and panels. Each method places a few notes, bursts or
 * bells on its own Synth track and returns it unmastered; the parts overlap or touch, so they are
 * heard as one gesture. Nothing is shared between calls.
 */
#include "art/SoundInterfaceCues.h"

#include <array>

#include "art/SynthVoices.h"

namespace nk::art {

using V = SynthVoices;

Synth SoundInterfaceCues::Click() {
  Synth track(0.06f);
  track.Play(V::Burst(0.0f, 0.012f, FilterMode::BandPass, 3200.0f, 0.8f, 3));
  track.Play(Note{.start = 0.0f, .hold = 0.008f, .freq = 1500.0f, .freqEnd = 900.0f, .gain = 0.5f,
                  .env = {.attack = 0.0005f, .decay = 0.02f, .release = 0.01f}});
  return track;
}

Synth SoundInterfaceCues::UpgradeButton() {
  Synth track(0.3f);
  for (auto [at, midi] : {std::array<float, 2>{0.0f, 76.0f}, std::array<float, 2>{0.075f, 83.0f}}) {
    // Each blip glides up a semitone, and the second starts a fifth above the first, 83 against
    // 76. It enters at 0.075 while the first is still in its release, which runs to 0.11.
    track.Play(Note{.start = at, .hold = 0.05f, .freq = Synth::Hz(midi), .freqEnd = Synth::Hz(midi + 1.0f),
                    .wave = Wave::Square, .gain = 0.4f,
                    .env = {.attack = 0.002f, .decay = 0.07f, .sustain = 0.3f, .release = 0.06f}, .pulseWidth = 0.3f,
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 5000.0f}});
  }
  return track;
}

Synth SoundInterfaceCues::BuyMaterial() {
  Synth track(0.6f);
  track.Play(Note{.start = 0.0f, .hold = 0.06f, .freq = Synth::Hz(83), .wave = Wave::Square, .gain = 0.3f,
                  .env = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.7f, .release = 0.02f}});
  track.Play(Note{.start = 0.07f, .hold = 0.05f, .freq = Synth::Hz(88), .wave = Wave::Square, .gain = 0.3f,
                  .env = {.attack = 0.001f, .decay = 0.4f, .release = 0.1f}});
  // Coins are thin metal discs: high, bright and slightly out of tune with each other.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.07f + 0.045f * static_cast<float>(i);
    // The remainder gives 3100, 3470, 3840 and then 3100 again, so the last coin repeats the
    // first; the first lands with the higher note at 0.07.
    track.Play(V::Bell(at, 3100.0f + 370.0f * static_cast<float>(i % 3), 0.18f, 1.73f, 1.2f, 0.12f));
  }
  track.Play(V::Burst(0.07f, 0.12f, FilterMode::HighPass, 6000.0f, 0.25f, 12));
  return track;
}

Synth SoundInterfaceCues::Popup() {
  Synth track(0.45f);
  // The sweep's hold ends at 0.07, just where the first chime note starts, so pop and chime run on
  // without a gap.
  track.Play(Note{.start = 0.0f, .hold = 0.07f, .freq = 330.0f, .freqEnd = 1100.0f, .gain = 0.6f,
                  .env = {.attack = 0.004f, .decay = 0.1f, .release = 0.03f}});
  // Two chime notes, a third apart, the upper one softer.
  for (auto [at, midi, gain] : {std::array<float, 3>{0.07f, 84.0f, 0.3f}, std::array<float, 3>{0.12f, 88.0f, 0.2f}}) {
    track.Play(Note{.start = at, .hold = 0.05f, .freq = Synth::Hz(midi), .wave = Wave::Triangle, .gain = gain,
                    .env = {.attack = 0.002f, .decay = 0.25f, .release = 0.1f}});
  }
  return track;
}

}  // namespace nk::art
