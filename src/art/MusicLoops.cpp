/*
 * Composes two looping pieces, a daytime waltz and a tenser night theme, as stereo samples. Day
 * and Night each set up a sequencer and a table of chords, let helpers add instrument parts to it,
 * and mix the parts at the end. Steps are placed in beats from the start of the loop and pitched
 * by MIDI number. The table is indexed by bar without a check, so it needs an entry for each bar
 * of the sequencer, and the bass lines take a chord's first note as its root.
 */
#include "art/MusicLoops.h"

#include "art/SynthDrums.h"

namespace nk::art {

namespace {

// Turns a bar number, counted from 0, into beats: bar 2 starts at beat 6 in the day piece and at
// beat 8 in the night one.
float BarStart(const MusicSequencer& seq, int bar) { return static_cast<float>(bar * seq.beatsPerBar()); }

}  // namespace

void MusicLoops::Pad(MusicSequencer& seq, Synth& part, const Note& voice, const Chords& chords) {
  // Each chord is held to the bar line and released into the next, so the pad never gaps.
  std::vector<MusicStep> steps;
  // A chord may have any number of notes here, each becoming its own step; the harp and bass in
  // DayAccompaniment need at least three.
  for (int bar = 0; bar < seq.bars(); ++bar)
    for (float midi : chords[static_cast<std::size_t>(bar)])
      steps.push_back({BarStart(seq, bar), static_cast<float>(seq.beatsPerBar()), midi, 1.0f});
  seq.Play(part, voice, steps);
}

void MusicLoops::DayAccompaniment(MusicSequencer& seq, const Chords& chords) {
  // Oom-pah-pah: the root low on the downbeat, the harp rolling the chord up and down after it.
  std::vector<MusicStep> bass, harp;
  constexpr int kRoll[] = {0, 1, 2, 1, 0};
  for (int bar = 0; bar < seq.bars(); ++bar) {
    const std::vector<float>& chord = chords[static_cast<std::size_t>(bar)];
    const float start = BarStart(seq, bar);
    bass.push_back({start, 1.0f, chord[0] - 12.0f, 1.0f});
    bass.push_back({start + 2.0f, 1.0f, chord[2] - 12.0f, 0.5f});
    // Five half-beat notes follow the downbeat and fill the bar. In bar 1, {48, 52, 55}, the bass
    // plays 36 at beat 3 and a softer 43 at beat 5, while the harp plays 60, 64, 67, 64, 60 from
    // beat 3.5 to 6, loudest at the top.
    for (int i = 0; i < 5; ++i) harp.push_back({start + 0.5f + 0.5f * static_cast<float>(i), 0.5f, chord[kRoll[i]] + 12.0f, i == 2 ? 0.8f : 0.6f});
  }
  seq.Play(seq.AddPart(0.0f), Pluck{.ring = 1.2f, .brightness = 0.35f, .gain = 0.7f, .seed = 100}, bass);
  Synth& harpPart = seq.AddPart(-0.35f);
  seq.Play(harpPart, Pluck{.ring = 0.9f, .brightness = 0.6f, .gain = 0.28f, .seed = 200}, harp);
  // The delay goes through seq.Seconds instead of being a fixed time, so the echo keeps to the
  // beat.
  harpPart.Echo(seq.Seconds(0.75f), 0.3f, 0.25f);
  Pad(seq, seq.AddPart(0.2f),
      Note{.wave = Wave::Triangle, .gain = 0.05f, .env = {.attack = 0.5f, .decay = 0.5f, .sustain = 0.8f, .release = 0.9f},
           .vibratoHz = 4.0f, .vibratoCents = 6.0f},
      chords);
  seq.Drum(seq.AddPart(0.4f), [](Synth& t, float at, float g) { SynthDrums::Hat(t, at, g, false, 31); },
           {"oxoxox"}, 0.06f);
}

// Each note starts where the one before it ends. The last stops at beat 23.5 of 24, leaving half a
// beat of air before the loop comes round, so a change to one length means shifting the later
// starts.
void MusicLoops::DayTune(MusicSequencer& seq) {
  // The flute: bar by bar over G C G D | Em C D G, resting on the last bar's long G.
  const std::vector<MusicStep> tune = {
      {0, 1.5f, 71}, {1.5f, 0.5f, 74}, {2, 1, 79},               // G
      {3, 1, 76}, {4, 0.5f, 74}, {4.5f, 0.5f, 72}, {5, 1, 76},   // C
      {6, 2, 74}, {8, 1, 71},                                    // G
      {9, 1, 69}, {10, 0.5f, 71}, {10.5f, 0.5f, 72}, {11, 1, 69},  // D
      {12, 1, 67}, {13, 1, 71}, {14, 1, 76},                     // Em
      {15, 1.5f, 79}, {16.5f, 0.5f, 76}, {17, 1, 72},            // C
      {18, 1, 74}, {19, 0.5f, 72}, {19.5f, 0.5f, 71}, {20, 1, 69},  // D
      {21, 2.5f, 67},                                            // G
  };
  // Tone and breath play the same steps on one part, so they stay together and share the echo.
  Synth& flute = seq.AddPart(0.25f);
  seq.Play(flute,
           Note{.wave = Wave::Sine, .gain = 0.3f, .env = {.attack = 0.06f, .decay = 0.2f, .sustain = 0.75f, .release = 0.25f},
                .vibratoHz = 5.0f, .vibratoCents = 12.0f, .fmRatio = 2.0f, .fmIndex = 0.35f},
           tune);
  // Breath: a little band of noise at the pitch of each note's onset.
  seq.Play(flute,
           Note{.wave = Wave::Noise, .gain = 0.03f, .env = {.attack = 0.03f, .decay = 0.15f, .release = 0.1f},
                .filter = {.mode = FilterMode::HighPass, .cutoff = 3000.0f}, .seed = 300},
           tune);
  flute.Echo(seq.Seconds(1.5f), 0.25f, 0.3f);
}

std::vector<float> MusicLoops::Day() {
  MusicSequencer seq(120.0f, 3, 8);
  // One triad a bar, root first. DayTune is written over this progression, so the two must change
  // together.
  const Chords chords = {{55, 59, 62}, {48, 52, 55}, {55, 59, 62}, {50, 54, 57},
                         {52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {55, 59, 62}};
  DayAccompaniment(seq, chords);
  DayTune(seq);
  return seq.MixStereo();
}

void MusicLoops::NightBass(MusicSequencer& seq, const Chords& chords) {
  // A restless eighth-note ostinato on the root, accents off the beat.
  constexpr float kAccents[8] = {1.0f, 0.5f, 0.6f, 0.9f, 0.5f, 0.6f, 0.9f, 0.5f};
  std::vector<MusicStep> bass;
  for (int bar = 0; bar < seq.bars(); ++bar)
    for (int i = 0; i < 8; ++i)
      bass.push_back({BarStart(seq, bar) + 0.5f * static_cast<float>(i), 0.3f,
                      chords[static_cast<std::size_t>(bar)][0] - 12.0f, kAccents[i]});
  Synth& part = seq.AddPart(0.0f);
  seq.Play(part,
           Note{.wave = Wave::Saw, .gain = 0.35f, .env = {.attack = 0.004f, .decay = 0.18f, .sustain = 0.3f, .release = 0.08f},
                .filter = {.mode = FilterMode::LowPass, .cutoff = 900.0f, .cutoffEnd = 300.0f, .resonance = 2.5f}},
           bass);
}

void MusicLoops::NightDrums(MusicSequencer& seq) {
  // Kick and tom share the centre part; the hat has a part of its own so that it can sit to the
  // left. Sixteen characters over four beats make four steps a beat, and the second pattern of
  // each pair adds hits near its end.
  Synth& drums = seq.AddPart(0.0f);
  seq.Drum(drums, &SynthDrums::Kick, {"X.......x.x.....", "X.......x.x...x."}, 0.8f);
  seq.Drum(drums, [](Synth& t, float at, float g) { SynthDrums::Tom(t, at, 82.0f, g); },
           {"....x.......x...", "....x.......x.xx"}, 0.55f);
  seq.Drum(seq.AddPart(-0.3f), [](Synth& t, float at, float g) { SynthDrums::Hat(t, at, g, false, 41); },
           {"..x...x...x...x.", "..x...x...x.x.xo"}, 0.12f);
}

// The notes join without gaps over all 32 beats, and the last, from 28 to 32, runs right up to the
// loop point. Its pitch 80 is the middle note of the final chord, 44, three octaves up.
void MusicLoops::NightLine(MusicSequencer& seq) {
  // A thin, wavering high line: long notes that lean on the semitones of the minor key.
  const std::vector<MusicStep> line = {
      {0, 3, 76}, {3, 1, 77}, {4, 4, 76}, {8, 2, 77}, {10, 2, 74}, {12, 4, 75, 0.8f},
      {16, 3, 76}, {19, 1, 77}, {20, 4, 79}, {24, 2, 77}, {26, 2, 74}, {28, 4, 80, 0.9f},
  };
  Synth& part = seq.AddPart(0.35f);
  seq.Play(part,
           Note{.wave = Wave::Triangle, .gain = 0.16f, .env = {.attack = 0.4f, .decay = 0.5f, .sustain = 0.8f, .release = 0.6f},
                .vibratoHz = 6.0f, .vibratoCents = 28.0f},
           line);
  part.Echo(seq.Seconds(0.75f), 0.4f, 0.35f);
}

std::vector<float> MusicLoops::Night() {
  MusicSequencer seq(120.0f, 4, 8);
  // The opening chord comes back at bar 4, and the final one, on 40, leads into the 45 that starts
  // the loop again.
  const Chords chords = {{45, 48, 52}, {45, 48, 52}, {41, 45, 48}, {40, 44, 47},
                         {45, 48, 52}, {45, 48, 52}, {38, 41, 45}, {40, 44, 47}};
  NightDrums(seq);
  NightBass(seq, chords);
  Pad(seq, seq.AddPart(-0.2f),
      Note{.wave = Wave::Saw, .gain = 0.07f, .env = {.attack = 0.6f, .decay = 0.6f, .sustain = 0.8f, .release = 0.9f},
           .filter = {.mode = FilterMode::LowPass, .cutoff = 600.0f, .resonance = 1.2f}},
      chords);
  NightLine(seq);
  return seq.MixStereo();
}

}  // namespace nk::art
