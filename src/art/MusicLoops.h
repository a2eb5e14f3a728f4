#pragma once
// The two music loops, as interleaved stereo floats ready for the bank to master.
//
// Day: a calm pastoral waltz in G major, eight bars of 3/4 at 120 beats a minute (12 s): a plucked
// bass and harp, a soft string pad, a breathy flute tune and a quiet shaker.
// Night: eight bars of 4/4 in A minor at 120 (16 s): low war drums, a droning pad, a pulsing bass
// ostinato, ticking hats and a wavering high line that climbs on the dominant.
#include <vector>

#include "art/MusicSequencer.h"

namespace nk::art {

class MusicLoops {
 public:
  static std::vector<float> Day();
  static std::vector<float> Night();

 private:
  // Three chord tones (MIDI numbers) for each bar.
  using Chords = std::vector<std::vector<float>>;

  static void Pad(MusicSequencer& seq, Synth& part, const Note& voice, const Chords& chords);
  static void DayAccompaniment(MusicSequencer& seq, const Chords& chords);
  static void DayTune(MusicSequencer& seq);
  static void NightBass(MusicSequencer& seq, const Chords& chords);
  static void NightDrums(MusicSequencer& seq);
  static void NightLine(MusicSequencer& seq);
};

}  // namespace nk::art
