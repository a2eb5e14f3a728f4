#pragma once
// One voice playing one clip. Play position and delays run on real (unscaled) time: audio
// ignores the time scale. A non-looping source stops by itself at the end of its clip.
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace nk {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::string clip;  // the clip id, which is also the cue's name ("Castle_build", "music", ...)
  bool loop = false;
  float volume = 1.0f;  // this source's own level; the global volume applies on top

  AudioSource();
  // A copy takes the settings, not the play state, and gets its own voice.
  AudioSource(const AudioSource& other);

  // Starts from the beginning, also when already playing: one voice per source. Ignored, with a
  // warning, on a disabled source or a hidden object.
  void Play();
  // Starts after `realSeconds` of real time; a pending start counts as playing, at position 0.
  void PlayDelayed(float realSeconds);
  void Stop();
  bool isPlaying() const { return phase_ != Phase::Stopped; }
  // Seconds into the clip; 0 right after a start and while a delayed start waits.
  float time() const { return position_; }
  int sourceId() const { return sourceId_; }

  void OnFrame() override;
  // Disabling the source or hiding its object silences it.
  void OnDisable() override;

 private:
  enum class Phase { Stopped, Waiting, Playing };
  bool CanPlay() const;
  void StartVoice(float startAt);
  void AdvancePlayback(float seconds);

  int sourceId_;
  Phase phase_ = Phase::Stopped;
  float position_ = 0.0f;
  float delayLeft_ = 0.0f;
  // The frame in which the source last started or was scheduled: that frame's time does not
  // count, whichever order the components step in.
  uint64_t startFrame_ = 0;
};

}  // namespace nk
