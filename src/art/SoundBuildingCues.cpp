/*
 * Renders the cues of a building that already stands: each method stacks tones, noise bursts and
 * bells on its own Synth track and returns it raw for the bank to master. Loops place the repeated
 * strikes, working out time, pitch or strength from the index. Where a whole-track effect is used
 * it comes last, so that it reaches every layer.
 */
#include "art/SoundBuildingCues.h"

#include <array>

#include "art/SynthVoices.h"

namespace nk::art {

using V = SynthVoices;

Synth SoundBuildingCues::Destroyed() {
  Synth track(1.7f);
  track.Play(V::Burst(0.0f, 0.04f, FilterMode::HighPass, 2500.0f, 0.7f, 80));
  track.Play(Note{.start = 0.02f, .hold = 0.3f, .wave = Wave::Noise, .gain = 1.0f,
                  .env = {.attack = 0.004f, .decay = 1.0f, .release = 0.3f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 4500.0f, .cutoffEnd = 300.0f}, .seed = 81});
  track.Play(Note{.start = 0.02f, .hold = 0.5f, .freq = 75.0f, .freqEnd = 32.0f, .gain = 0.9f,
                  .env = {.attack = 0.01f, .decay = 1.1f, .release = 0.3f}});
  // Rubble: stones of falling size bouncing after the collapse.
  constexpr std::array<float, 9> kTimes = {0.16f, 0.23f, 0.31f, 0.38f, 0.5f, 0.58f, 0.71f, 0.86f, 1.02f};
  for (std::size_t i = 0; i < kTimes.size(); ++i) {
    // Runs from 1 for the first stone to 0.36 for the ninth, shrinking both the hold and the gain,
    // the latter from 0.5 to 0.18. It would turn negative at a fourteenth stone.
    const float size = 1.0f - 0.08f * static_cast<float>(i);
    // The remainder keeps the pitch hopping through 1300, 1650, 2000 and 2350, and each stone has
    // its own seed, so neighbouring bounces differ.
    track.Play(V::Burst(kTimes[i], 0.03f + 0.03f * size, FilterMode::BandPass, 1300.0f + 350.0f * static_cast<float>(i % 4),
                        0.5f * size, 90u + static_cast<unsigned>(i)));
  }
  track.Saturate(1.8f);
  return track;
}

Synth SoundBuildingCues::Repaired() {
  Synth track(0.95f);
  for (int i = 0; i < 3; ++i) {
    const float at = 0.19f * static_cast<float>(i);
    track.Play(V::Bell(at, 1750.0f + 40.0f * static_cast<float>(i), 0.14f, 1.41f, 2.2f, 0.35f));
    track.Play(V::Knock(at, 300.0f, 0.5f));
    track.Play(V::Burst(at, 0.01f, FilterMode::HighPass, 4000.0f, 0.35f, 30u + static_cast<unsigned>(i)));
  }
  for (auto [at, midi] : {std::array<float, 2>{0.6f, 79.0f}, std::array<float, 2>{0.7f, 84.0f}}) {
    track.Play(Note{.start = at, .hold = 0.08f, .freq = Synth::Hz(midi), .wave = Wave::Triangle, .gain = 0.35f,
                    .env = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.4f, .release = 0.12f}});
  }
  return track;
}

Synth SoundBuildingCues::Upgraded() {
  Synth track(1.3f);
  constexpr std::array<float, 4> kArpeggio = {72, 76, 79, 84};
  for (std::size_t i = 0; i < kArpeggio.size(); ++i) {
    const float at = 0.08f * static_cast<float>(i);
    // Only the last bell rings long: it starts at 0.24 and rings to 1.14, together with the
    // shimmer below, whose start must match it.
    const float ring = i + 1 == kArpeggio.size() ? 0.9f : 0.4f;
    track.Play(V::Bell(at, Synth::Hz(kArpeggio[i]), ring, 2.0f, 1.5f, 0.3f));
    track.Play(Note{.start = at, .hold = 0.06f, .freq = Synth::Hz(kArpeggio[i]), .wave = Wave::Square, .gain = 0.08f,
                    .env = {.attack = 0.003f, .decay = 0.1f, .release = 0.05f}, .pulseWidth = 0.25f});
  }
  // The top note shimmers: an octave above, wavering.
  track.Play(Note{.start = 0.24f, .hold = 0.5f, .freq = Synth::Hz(96), .gain = 0.12f,
                  .env = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.5f, .release = 0.4f},
                  .vibratoHz = 9.0f, .vibratoCents = 25.0f});
  track.Echo(0.1f, 0.3f, 0.35f);
  return track;
}

}  // namespace nk::art
