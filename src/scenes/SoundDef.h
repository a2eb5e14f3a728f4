#pragma once
// A sound that a template carries on an audio source of its own: the clip and its level (the
// global volume applies on top).
#include <string>

namespace nk {

class AudioSource;
class DataReader;
class GameObject;

struct SoundDef {
  std::string clip;
  float volume = 1.0f;

  // Reads {"clip": …, "volume": 0..1}.
  static SoundDef Read(const DataReader& f);
  // A source on `object` that plays the clip at its level.
  AudioSource& AddTo(GameObject& object) const;
};

}  // namespace nk
