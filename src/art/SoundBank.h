#pragma once
// Every sound of the game, synthesised when the bank is built (at start-up, in well under a
// quarter of a second): the 21 event cues, mono, and the day and night music loops, stereo.
// Clip ids are the cue names the game plays ("Castle_build", ..., "music", "musicNight").
//
// Each clip is mastered on the way in: cues fade in and out over a few milliseconds and peak at
// -3 dBFS; the loops peak lower, at -9 dBFS, so the music sits under the cues and a loop
// restarts seamlessly.
#include <string>
#include <string_view>
#include <vector>

#include "art/SoundClip.h"
#include "art/Synth.h"

namespace nk::art {

class SoundBank {
 public:
  static constexpr float kCuePeakDb = -3.0f;
  static constexpr float kMusicPeakDb = -9.0f;

  // The clip ids in the order the cue holder declares them: the event cues, then the music.
  static const std::vector<std::string>& Ids();

  SoundBank();

  // Asserts that the id is one of Ids().
  const SoundClip& Get(std::string_view id) const;
  const SoundClip* Find(std::string_view id) const;
  const std::vector<SoundClip>& clips() const { return clips_; }

  // Tells the audio model how long each clip lasts, so sources stop when their sound ends.
  void PublishLengths() const;

 private:
  static SoundClip MasterCue(std::string id, const Synth& track);
  static SoundClip MasterLoop(std::string id, std::vector<float> stereo);

  std::vector<SoundClip> clips_;
};

}  // namespace nk::art
