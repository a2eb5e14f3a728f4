#include "art/SoundPlacementCues.h"

#include <array>

#include "art/SynthDrums.h"
#include "art/SynthVoices.h"

namespace nk::art {

using V = SynthVoices;

void SoundPlacementCues::Thud(Synth& track, float at, float weight, float gain) {
  track.Play(Note{.start = at, .hold = 0.05f, .freq = 105.0f / weight, .freqEnd = 40.0f / weight, .gain = gain,
                  .env = {.attack = 0.002f, .decay = 0.3f * weight, .release = 0.08f}});
  track.Play(Note{.start = at, .hold = 0.04f, .wave = Wave::Noise, .gain = 0.5f * gain,
                  .env = {.attack = 0.002f, .decay = 0.28f * weight, .release = 0.08f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 1400.0f, .cutoffEnd = 250.0f},
                  .seed = 21});
}

Synth SoundPlacementCues::Castle() {
  Synth track(1.9f);
  Thud(track, 0.0f, 1.4f, 1.0f);
  Thud(track, 0.17f, 1.2f, 0.7f);
  // A rising fanfare on the tonic, then the full major chord held.
  track.Play(V::Brass(0.34f, 0.11f, 60, 0.28f));
  track.Play(V::Brass(0.48f, 0.11f, 67, 0.28f));
  for (float midi : {72.0f, 64.0f, 67.0f, 48.0f}) track.Play(V::Brass(0.62f, 0.75f, midi, 0.22f));
  SynthDrums::Snare(track, 0.62f, 0.25f);
  return track;
}

Synth SoundPlacementCues::BalistaTower() {
  Synth track(1.1f);
  Thud(track, 0.0f, 0.9f, 0.9f);
  track.Play(V::Knock(0.02f, 380.0f, 0.35f));
  // The winch ratchets the arms back, each click a little tighter...
  for (int i = 0; i < 5; ++i) {
    const float at = 0.14f + 0.055f * static_cast<float>(i);
    track.Play(Note{.start = at, .hold = 0.004f, .wave = Wave::Noise, .gain = 0.55f,
                    .env = {.attack = 0.0005f, .decay = 0.018f, .release = 0.01f},
                    .filter = {.mode = FilterMode::BandPass, .cutoff = 1900.0f + 180.0f * static_cast<float>(i),
                               .resonance = 4.0f},
                    .seed = 40u + static_cast<unsigned>(i)});
  }
  // ...and the bowstring is tested with a low twang.
  track.Play(Pluck{.start = 0.46f, .freq = 98.0f, .ring = 0.6f, .brightness = 0.85f, .gain = 0.8f});
  track.Play(Pluck{.start = 0.46f, .freq = 196.5f, .ring = 0.35f, .brightness = 0.7f, .gain = 0.3f, .seed = 2});
  return track;
}

Synth SoundPlacementCues::Barrack() {
  Synth track(1.25f);
  Thud(track, 0.0f, 1.1f, 0.9f);
  // A marching figure on the snare, "ta-ta ta-TAM", and a shield clang on the last beat.
  for (auto [at, gain] : std::array<std::array<float, 2>, 4>{{{0.12f, 0.5f}, {0.2f, 0.35f}, {0.32f, 0.5f}, {0.44f, 0.9f}}})
    SynthDrums::Snare(track, at, gain, static_cast<std::uint32_t>(at * 100.0f));
  SynthDrums::Kick(track, 0.44f, 0.8f);
  track.Play(V::Bell(0.44f, 520.0f, 0.6f, 1.41f, 3.0f, 0.3f));
  track.Play(V::Bell(0.44f, 781.0f, 0.45f, 1.41f, 2.0f, 0.15f));
  return track;
}

Synth SoundPlacementCues::CannonTower() {
  Synth track(1.2f);
  Thud(track, 0.0f, 1.5f, 1.0f);
  // Iron rings low and long; a second, smaller clank as the barrel settles.
  track.Play(V::Bell(0.03f, 150.0f, 0.9f, 2.76f, 5.0f, 0.45f));
  track.Play(V::Bell(0.26f, 205.0f, 0.5f, 2.76f, 4.0f, 0.3f));
  track.Play(Note{.start = 0.26f, .hold = 0.01f, .wave = Wave::Noise, .gain = 0.4f,
                  .env = {.attack = 0.0005f, .decay = 0.05f, .release = 0.02f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 2600.0f, .resonance = 2.0f}, .seed = 9});
  track.Saturate(1.6f);
  return track;
}

Synth SoundPlacementCues::CrystalMine() {
  Synth track(1.35f);
  Thud(track, 0.0f, 0.9f, 0.75f);
  // Crystals chime: a quick rising arpeggio of glassy bells, echoing off the cave walls.
  Synth chimes(1.35f);
  constexpr std::array<float, 5> kArpeggio = {76, 80, 83, 88, 92};
  for (std::size_t i = 0; i < kArpeggio.size(); ++i)
    chimes.Play(V::Bell(0.1f + 0.07f * static_cast<float>(i), Synth::Hz(kArpeggio[i]), 0.55f, 3.5f, 1.6f, 0.3f));
  chimes.Echo(0.09f, 0.35f, 0.5f);
  track.Mix(chimes, 1.0f);
  return track;
}

Synth SoundPlacementCues::GreatHall() {
  Synth track(1.9f);
  Thud(track, 0.0f, 1.3f, 0.9f);
  // A deep hall bell and a reedy organ chord swelling under it.
  track.Play(V::Bell(0.05f, 98.0f, 1.7f, 1.4f, 2.5f, 0.5f));
  for (float midi : {55.0f, 59.0f, 62.0f, 67.0f}) {
    track.Play(Note{.start = 0.12f, .hold = 1.0f, .freq = Synth::Hz(midi), .wave = Wave::Square, .gain = 0.12f,
                    .env = {.attack = 0.12f, .decay = 0.3f, .sustain = 0.8f, .release = 0.5f},
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 1600.0f}});
  }
  return track;
}

Synth SoundPlacementCues::LumberMill() {
  Synth track(1.1f);
  Thud(track, 0.0f, 0.9f, 0.85f);
  track.Play(V::Knock(0.1f, 640.0f, 0.6f));
  track.Play(V::Knock(0.22f, 520.0f, 0.6f));
  // Three strokes of a saw, push and pull: the rasp climbs on the push and falls on the pull.
  for (int i = 0; i < 3; ++i) {
    const bool push = i % 2 == 0;
    track.Play(Note{.start = 0.4f + 0.17f * static_cast<float>(i), .hold = 0.12f, .wave = Wave::Noise, .gain = 0.8f,
                    .env = {.attack = 0.04f, .decay = 0.08f, .sustain = 0.6f, .release = 0.04f},
                    .filter = {.mode = FilterMode::BandPass, .cutoff = push ? 1800.0f : 3400.0f,
                               .cutoffEnd = push ? 3400.0f : 1800.0f, .resonance = 2.5f},
                    .seed = 60u + static_cast<unsigned>(i)});
  }
  return track;
}

Synth SoundPlacementCues::WizardTower() {
  Synth track(1.5f);
  Thud(track, 0.0f, 0.9f, 0.7f);
  Synth magic(1.5f);
  // A wavering tone climbing two octaves over a rising whoosh, with sparkles trailing off.
  magic.Play(Note{.start = 0.05f, .hold = 0.6f, .freq = 392.0f, .freqEnd = 1568.0f, .gain = 0.4f,
                  .env = {.attack = 0.12f, .decay = 0.2f, .sustain = 0.7f, .release = 0.3f},
                  .vibratoHz = 7.0f, .vibratoCents = 45.0f});
  magic.Play(Note{.start = 0.05f, .hold = 0.55f, .wave = Wave::Noise, .gain = 0.3f,
                  .env = {.attack = 0.3f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 800.0f, .cutoffEnd = 5000.0f, .resonance = 3.0f},
                  .seed = 77});
  constexpr std::array<float, 4> kSparkles = {95, 90, 98, 93};
  for (std::size_t i = 0; i < kSparkles.size(); ++i)
    magic.Play(V::Bell(0.55f + 0.06f * static_cast<float>(i), Synth::Hz(kSparkles[i]), 0.3f, 1.5f, 2.0f, 0.12f));
  magic.Echo(0.12f, 0.45f, 0.6f);
  track.Mix(magic, 1.0f);
  return track;
}

}  // namespace nk::art
