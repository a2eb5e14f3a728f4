#pragma once
// The sound bank while a helper thread is still synthesising it and the game already runs: the
// menu shows without waiting for the sounds. The mixer is made and takes the sounds over between
// two frames once they are done, or at the first sound played before then, which waits for them;
// either way every sound plays as it would have with the bank made first. Until then nothing
// sounds, so stopping and the volume have nothing to act on (the mixer starts at the model's
// volume).
#include <future>
#include <memory>
#include <string>

#include "art/SoundBank.h"
#include "platform/Audio.h"
#include "platform/sdl/SdlAudio.h"

namespace nk {

class LateSounds final : public AudioBackend {
 public:
  explicit LateSounds(std::future<art::SoundBank> bank) : bank_(std::move(bank)) {}

  // Hands the sounds to a new mixer if the helper is done with them.
  void TakeOverIfDone();
  bool takenOver() const { return mixer_ != nullptr; }

  void Play(int sourceId, const std::string& clip, bool loop, float volume, float startAt) override;
  void Stop(int sourceId) override;
  void SetVolume(float volume) override;

 private:
  void TakeOver();

  std::future<art::SoundBank> bank_;
  std::unique_ptr<sdl::SdlAudio> mixer_;
};

}  // namespace nk
