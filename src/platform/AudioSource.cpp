#include "platform/AudioSource.h"

#include <cmath>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace nk {

AudioSource::AudioSource() : sourceId_(Audio::NextSourceId()) {}

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), loop(other.loop), volume(other.volume), sourceId_(Audio::NextSourceId()) {}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Log::Warn("audio source '{}' on '{}' is disabled and cannot play", clip, gameObject().name());
  return false;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  RejoinFrameWalk();
  startFrame_ = Time::frameCount();
  StartVoice(0.0f);
}

void AudioSource::PlayDelayed(float realSeconds) {
  if (!CanPlay()) return;
  RejoinFrameWalk();
  startFrame_ = Time::frameCount();
  if (realSeconds <= 0.0f) {
    StartVoice(0.0f);
    return;
  }
  // A voice that was sounding falls silent during the wait, as with a fresh start.
  if (phase_ == Phase::Playing && Audio::backend() != nullptr) Audio::backend()->Stop(sourceId_);
  phase_ = Phase::Waiting;
  position_ = 0.0f;
  delayLeft_ = realSeconds;
}

void AudioSource::Stop() {
  if (phase_ == Phase::Playing && Audio::backend() != nullptr) Audio::backend()->Stop(sourceId_);
  phase_ = Phase::Stopped;
  position_ = 0.0f;
  delayLeft_ = 0.0f;
}

void AudioSource::StartVoice(float startAt) {
  phase_ = Phase::Playing;
  position_ = startAt;
  delayLeft_ = 0.0f;
  Audio::RecordStart(clip);
  if (Audio::backend() != nullptr) Audio::backend()->Play(sourceId_, clip, loop, volume, startAt);
}

void AudioSource::OnFrame() {
  // A stopped source waits out of the walk (most of a night's are) until it is started again;
  // the frame of that start is passed over below wherever the source is stepped from.
  if (phase_ == Phase::Stopped) {
    LeaveFrameWalk();
    return;
  }
  if (startFrame_ == Time::frameCount()) return;
  const float seconds = Time::unscaledDeltaTime();
  if (phase_ == Phase::Playing) {
    AdvancePlayback(seconds);
    return;
  }
  delayLeft_ -= seconds;
  if (delayLeft_ > 0.0f) return;
  // The voice starts as far in as the frame ran past the end of the delay, so model and sound agree.
  StartVoice(-delayLeft_);
  AdvancePlayback(0.0f);
}

void AudioSource::AdvancePlayback(float seconds) {
  const float length = Audio::clipLength(clip);
  position_ += seconds;
  if (position_ < length) return;
  if (loop && length > 0.0f) {
    position_ = std::fmod(position_, length);
    return;
  }
  // The backend's voice ends by itself with its clip.
  phase_ = Phase::Stopped;
  position_ = 0.0f;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace nk
