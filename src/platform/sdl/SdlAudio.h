#pragma once
// The audio model made audible through SDL2_mixer: every synthesised clip converted once to the
// device's format, one mixer channel per audio source (so a cue restarted cuts its own previous
// play, never another's), the source's own level on its channel and the global volume on the
// mixer's master. Without an audio device (or with the dummy driver) it still accepts every call.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"
#include "platform/PcmClip.h"

namespace nk::sdl {

class SdlAudio : public AudioBackend {
 public:
  explicit SdlAudio(const std::vector<PcmClip>& clips = {});
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  // An audio device is open.
  bool ok() const { return open_; }
  // Makes more clips playable (the mixer keeps its own copies).
  void Add(const std::vector<PcmClip>& clips);

  void Play(int sourceId, const std::string& clip, bool loop, float volume, float startAt) override;
  void Stop(int sourceId) override;
  void SetVolume(float volume) override;

  // Whether the source's channel is sounding now (for tests).
  bool Playing(int sourceId) const;

 private:
  struct Clip {
    std::vector<Uint8> pcm;  // in the device's format
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    // A play that starts part-way owns a chunk over the clip's tail (or, for a loop, a copy
    // turned round to start there, which loops exactly like the clip).
    Mix_Chunk* partial = nullptr;
    std::vector<Uint8> turned;
  };
  void Convert(const PcmClip& clip);
  Voice& VoiceOf(int sourceId);
  int FreeChannel();
  void Silence(Voice& voice);
  Mix_Chunk* PartialChunk(Voice& voice, Clip& clip, bool loop, float startAt);

  bool open_ = false;
  int frequency_ = 0;
  int channels_ = 0;
  Uint16 format_ = 0;
  int bytesPerFrame_ = 0;
  std::unordered_map<std::string, Clip> clips_;
  std::unordered_map<int, Voice> voices_;
  int channelCount_ = 0;
  int handedOut_ = 0;  // channels given to a source at least once
};

}  // namespace nk::sdl
