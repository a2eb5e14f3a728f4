#pragma once
// One finished sound as the audio output plays it: 16-bit PCM, channels interleaved (left,
// right for the stereo music).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nk {

struct PcmClip {
  std::string id;
  int channels = 1;
  int sampleRate = 44100;
  bool loop = false;  // a music loop: its end runs seamlessly into its start
  std::vector<std::int16_t> samples{};

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate); }
};

}  // namespace nk
