#pragma once
// A minimal PNG encoder: 8-bit RGB or RGBA, no filtering, the image data in zlib "stored"
// (uncompressed) blocks with the Adler-32 and CRC-32 checksums the format requires. Files are large
// but the encoder is tiny and only the review sheet and screenshots use it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art/Image.h"

namespace nk::art {

class PngWriter {
 public:
  using TextEntries = std::vector<std::pair<std::string, std::string>>;

  // `opaque` drops the alpha channel. Each text entry becomes a tEXt chunk (keyword, text).
  static std::vector<std::uint8_t> Encode(const Image& image, bool opaque, const TextEntries& text = {});
  static bool Write(const std::string& path, const Image& image, bool opaque, const TextEntries& text = {});

  static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
  static std::uint32_t Adler32(const std::vector<std::uint8_t>& data);
};

}  // namespace nk::art
