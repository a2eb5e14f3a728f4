/*
 * Plays sounds through a mixer built only once from the helper's finished bank: get() empties the
 * future, and a set mixer_ keeps polling and Play from reaching TakeOver again.
 */
#include "app/LateSounds.h"

#include <chrono>

#include "app/FreedMemory.h"

namespace nk {

void LateSounds::TakeOverIfDone() {
  if (mixer_ == nullptr && bank_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOver();
}

void LateSounds::TakeOver() {
  {
    // Ends with this scope, because memory the bank still holds could not be handed back below.
    const art::SoundBank bank = bank_.get();
    bank.PublishLengths();
    mixer_ = std::make_unique<sdl::SdlAudio>(bank.clips());
  }
  ReturnFreedMemory();  // the bank and the helper's working heap
}

void LateSounds::Play(int sourceId, const std::string& clip, bool loop, float volume, float startAt) {
  if (mixer_ == nullptr) TakeOver();
  mixer_->Play(sourceId, clip, loop, volume, startAt);
}

void LateSounds::Stop(int sourceId) {
  if (mixer_ != nullptr) mixer_->Stop(sourceId);
}

void LateSounds::SetVolume(float volume) {
  if (mixer_ != nullptr) mixer_->SetVolume(volume);
}

}  // namespace nk
