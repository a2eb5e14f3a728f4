#pragma once
// Writes a clip as a canonical RIFF/WAVE file: one "fmt " chunk (integer PCM, 16-bit) and one
// "data" chunk, little-endian, 44 bytes of header.
#include <cstdint>
#include <string>
#include <vector>

#include "art/SoundClip.h"

namespace nk::art {

class WavWriter {
 public:
  static constexpr std::size_t kHeaderBytes = 44;

  static std::vector<std::uint8_t> Encode(const SoundClip& clip);
  static bool Write(const std::string& path, const SoundClip& clip);
};

}  // namespace nk::art
