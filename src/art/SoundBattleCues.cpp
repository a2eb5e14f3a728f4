/*
 * Builds each sound of the fight by layering notes, noise, plucked strings and drums on a fresh
 * Synth track and returning it unmastered. The methods share nothing, so they can run in any
 * order. The bank later trims and fades every cue and scales it to one common peak, so the gains
 * here set the balance between the layers of a cue, not its level in the bank. Pitches named midi
 * count in semitones, 12 to the octave.
 */
#include "art/SoundBattleCues.h"

#include <array>

#include "art/SynthDrums.h"
#include "art/SynthVoices.h"

namespace nk::art {

using V = SynthVoices;

Synth SoundBattleCues::Arrow() {
  Synth track(0.3f);
  track.Play(Pluck{.start = 0.0f, .freq = 150.0f, .ring = 0.18f, .brightness = 0.9f, .gain = 0.8f, .seed = 4});
  // The noise enters 0.005 after the pluck, so the string seems to let the arrow go, and its band
  // sinks from 3200 to 900 as the arrow flies off.
  track.Play(Note{.start = 0.005f, .hold = 0.06f, .wave = Wave::Noise, .gain = 0.45f,
                  .env = {.attack = 0.012f, .decay = 0.12f, .release = 0.08f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 3200.0f, .cutoffEnd = 900.0f, .resonance = 1.8f},
                  .seed = 5});
  return track;
}

Synth SoundBattleCues::TowerShot() {
  Synth track(0.16f);
  track.Play(Note{.start = 0.0f, .hold = 0.02f, .freq = 210.0f, .freqEnd = 90.0f, .wave = Wave::Sine, .gain = 0.9f,
                  .env = {.attack = 0.002f, .decay = 0.07f, .release = 0.04f}});
  track.Play(Note{.start = 0.0f, .hold = 0.02f, .wave = Wave::Noise, .gain = 0.35f,
                  .env = {.attack = 0.002f, .decay = 0.05f, .release = 0.03f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 2400.0f, .cutoffEnd = 1200.0f, .resonance = 1.2f},
                  .seed = 71});
  return track;
}

Synth SoundBattleCues::ZombieHit() {
  Synth track(0.14f);
  track.Play(Note{.start = 0.0f, .hold = 0.015f, .wave = Wave::Noise, .gain = 0.8f,
                  .env = {.attack = 0.001f, .decay = 0.06f, .release = 0.04f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 900.0f, .cutoffEnd = 250.0f, .resonance = 2.0f},
                  .seed = 72});
  track.Play(Note{.start = 0.0f, .hold = 0.01f, .freq = 140.0f, .freqEnd = 70.0f, .wave = Wave::Sine, .gain = 0.6f,
                  .env = {.attack = 0.001f, .decay = 0.05f, .release = 0.03f}});
  return track;
}

Synth SoundBattleCues::ZombieDeath() {
  Synth track(0.65f);
  // A groan is a buzzing voice through a mouth shape: two vowel formants over a sinking saw.
  for (auto [formant, gain] : {std::array<float, 2>{650.0f, 0.9f}, std::array<float, 2>{1150.0f, 0.45f}}) {
    // Both formants slide down to 0.6 of their start, 650 to 390 and 1150 to 690, while the voice
    // itself sinks about an octave, so the mouth seems to close as the groan dies.
    track.Play(Note{.start = 0.0f, .hold = 0.32f, .freq = 125.0f, .freqEnd = 62.0f, .wave = Wave::Saw, .gain = gain,
                    .env = {.attack = 0.03f, .decay = 0.15f, .sustain = 0.75f, .release = 0.18f},
                    .vibratoHz = 7.0f, .vibratoCents = 70.0f,
                    .filter = {.mode = FilterMode::BandPass, .cutoff = formant, .cutoffEnd = 0.6f * formant,
                               .resonance = 4.0f}});
  }
  track.Play(Note{.start = 0.06f, .hold = 0.1f, .wave = Wave::Noise, .gain = 0.7f,
                  .env = {.attack = 0.005f, .decay = 0.18f, .release = 0.06f},
                  .filter = {.mode = FilterMode::LowPass, .cutoff = 1600.0f, .cutoffEnd = 220.0f, .resonance = 5.0f},
                  .seed = 66});
  // Runs last, when all three layers are in the track, so it works on their sum.
  track.Saturate(1.5f);
  return track;
}

Synth SoundBattleCues::SoldierOut() {
  Synth track(0.75f);
  SynthDrums::Kick(track, 0.0f, 0.5f);
  track.Play(V::Knock(0.0f, 220.0f, 0.3f));
  // The blade scrapes up the scabbard's mouth, then rings free.
  track.Play(Note{.start = 0.08f, .hold = 0.2f, .wave = Wave::Noise, .gain = 0.6f,
                  .env = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.7f, .release = 0.04f},
                  .filter = {.mode = FilterMode::BandPass, .cutoff = 2200.0f, .cutoffEnd = 7000.0f, .resonance = 5.0f},
                  .seed = 13});
  // The scrape is held until 0.28, so the bells at 0.27 take over without a gap; 3520 lies about a
  // fifth above 2350.
  track.Play(V::Bell(0.27f, 2350.0f, 0.45f, 1.47f, 1.3f, 0.3f));
  track.Play(V::Bell(0.27f, 3520.0f, 0.35f, 1.47f, 0.8f, 0.12f));
  return track;
}

Synth SoundBattleCues::NightStart() {
  Synth track(2.6f);
  // The third stroke at 0.6 is the anchor: the gong falls on it and the horn enters 0.02 later, so
  // the three times must move together.
  for (auto [at, gain] : {std::array<float, 2>{0.0f, 1.0f}, std::array<float, 2>{0.3f, 0.7f}, std::array<float, 2>{0.6f, 1.0f}})
    SynthDrums::Tom(track, at, 62.0f, gain);
  track.Play(V::Bell(0.6f, 65.0f, 2.0f, 1.41f, 4.0f, 0.6f));
  // The horn scoops up to its note and holds, a fifth below doubling it.
  for (auto [midi, gain] : {std::array<float, 2>{45.0f, 0.4f}, std::array<float, 2>{38.0f, 0.3f}}) {
    // The glide starts a semitone and a half low, so 45 climbs from 43.5. Start, hold and release
    // add up to 2.32, inside the track's 2.6.
    track.Play(Note{.start = 0.62f, .hold = 1.1f, .freq = Synth::Hz(midi - 1.5f), .freqEnd = Synth::Hz(midi),
                    .wave = Wave::Saw, .gain = gain,
                    .env = {.attack = 0.18f, .decay = 0.3f, .sustain = 0.85f, .release = 0.6f},
                    .vibratoHz = 4.5f, .vibratoCents = 10.0f,
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 500.0f, .cutoffEnd = 1300.0f, .resonance = 1.4f}});
  }
  return track;
}

Synth SoundBattleCues::NightCleared() {
  Synth track(2.1f);
  // The hit time doubles as loudness, giving gains of 0.35, 0.47, 0.59 and 0.71, so the roll
  // grows; the hits also fall on the tune's first four notes.
  for (float at : {0.0f, 0.12f, 0.24f, 0.36f}) SynthDrums::Snare(track, at, 0.35f + at);
  // G C E G, a quick E, and the top G held over the whole C major chord.
  constexpr std::array<std::array<float, 3>, 6> kTune = {
      {{0.0f, 0.09f, 67}, {0.12f, 0.09f, 72}, {0.24f, 0.09f, 76}, {0.36f, 0.18f, 79}, {0.6f, 0.08f, 76}, {0.72f, 0.8f, 79}}};
  for (const auto& [at, hold, midi] : kTune) {
    track.Play(V::Brass(at, hold, midi, 0.3f));
    track.Play(Note{.start = at, .hold = hold, .freq = Synth::Hz(midi + 12.0f), .wave = Wave::Square, .gain = 0.07f,
                    .env = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f}, .pulseWidth = 0.3f});
  }
  // The chord, kick and hat share the start of the tune's last note, 0.72, and must follow it if
  // it moves.
  for (float midi : {48.0f, 60.0f, 64.0f, 67.0f}) track.Play(V::Brass(0.72f, 0.8f, midi, 0.16f));
  SynthDrums::Kick(track, 0.72f, 0.8f);
  SynthDrums::Hat(track, 0.72f, 0.3f, true);
  return track;
}

Synth SoundBattleCues::Defeat() {
  Synth track(3.0f);
  SynthDrums::Tom(track, 0.0f, 55.0f, 0.9f);
  // Each note swells its filter open like a mute pulled from a trombone, the last one wavering.
  constexpr std::array<float, 4> kFall = {55, 54, 53, 52};
  for (std::size_t i = 0; i < kFall.size(); ++i) {
    const bool last = i + 1 == kFall.size();
    // Notes start at 0, 0.45, 0.9 and 1.35. The first three are released 0.42 after their start,
    // so they stay apart; the last is held longer and sags from 52 to 51.4.
    track.Play(Note{.start = 0.45f * static_cast<float>(i), .hold = last ? 1.1f : 0.32f, .freq = Synth::Hz(kFall[i]),
                    .freqEnd = last ? Synth::Hz(kFall[i] - 0.6f) : 0.0f, .wave = Wave::Saw, .gain = 0.5f,
                    .env = {.attack = 0.04f, .decay = 0.2f, .sustain = 0.8f, .release = last ? 0.5f : 0.1f},
                    .vibratoHz = last ? 5.5f : 0.0f, .vibratoCents = last ? 35.0f : 0.0f,
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 350.0f, .cutoffEnd = 1500.0f, .resonance = 2.0f}});
  }
  for (float midi : {33.0f, 45.0f, 48.0f}) {
    // Starts with the last melody note, at 3 times 0.45. These are A, A and C, and that note's E
    // completes the A minor chord.
    track.Play(Note{.start = 1.35f, .hold = 1.1f, .freq = Synth::Hz(midi), .wave = Wave::Triangle, .gain = 0.25f,
                    .env = {.attack = 0.3f, .decay = 0.4f, .sustain = 0.7f, .release = 0.5f}});
  }
  return track;
}

}  // namespace nk::art
