#pragma once
// The audio model's shared state: the global volume, the clip lengths, the log of cues started
// and the output backend. Sources (AudioSource) keep their own play state and report here.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nk {

// What makes sources audible (the SDL mixer). The headless run installs none, and the model
// behaves the same either way.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` on the voice of `sourceId` at `startAt` seconds into the clip, replacing
  // whatever that voice was playing. `volume` is the source's own; the global one comes through
  // SetVolume.
  virtual void Play(int sourceId, const std::string& clip, bool loop, float volume, float startAt) = 0;
  virtual void Stop(int sourceId) = 0;
  virtual void SetVolume(float volume) = 0;
};

class Audio {
 public:
  // A clip nobody registered counts as this long.
  static constexpr float kDefaultClipLength = 1.0f;

  // Global volume, 0 to 1, for every source at once; it is kept across scene loads.
  static void SetVolume(float volume);
  static float volume();

  // Filled at start-up by the sound synthesiser, so the model stops sources when their sound ends.
  static void SetClipLength(const std::string& clip, float seconds);
  static float clipLength(const std::string& clip);

  // Clip names started since the last TakeStarted, in start order (the automation's "cues"); the
  // latest 256 when more were started.
  static const std::vector<std::string>& StartedSince();
  static std::vector<std::string> TakeStarted();

  // The backend is borrowed and must outlive its installation; install it before sources play.
  static void SetBackend(AudioBackend* backend);
  static AudioBackend* backend();

  // --- Engine side ---
  // A fresh engine starts at full volume with an empty cue log; backend and clip lengths stay.
  static void Reset();
  static void RecordStart(const std::string& clip);
  // A process-wide unique id for a new source's voice.
  static int NextSourceId();

 private:
  struct State {
    float volume = 1.0f;
    std::unordered_map<std::string, float> clipLengths;
    // A ring of reused names: recording a start does not reach the heap once the slots have grown.
    static constexpr size_t kKept = 256;
    std::array<std::string, kKept> started;
    size_t oldest = 0;
    size_t count = 0;
    std::vector<std::string> listed;  // StartedSince's answer, built when asked
    AudioBackend* backend = nullptr;
    int nextSourceId = 1;
  };
  static State& state();
};

}  // namespace nk
