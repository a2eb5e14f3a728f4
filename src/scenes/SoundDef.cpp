/*
 * Turns a template's sound entry into a clip name and a volume from 0 to 1, and copies both onto a
 * new audio source.
 */
#include "scenes/SoundDef.h"

#include "platform/AudioSource.h"
#include "platform/DataReader.h"
#include "platform/GameObject.h"

namespace nk {

SoundDef SoundDef::Read(const DataReader& f) { return {f.Text("clip"), f.Number("volume", Range(0, 1))}; }

AudioSource& SoundDef::AddTo(GameObject& object) const {
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = volume;
  return source;
}

}  // namespace nk
