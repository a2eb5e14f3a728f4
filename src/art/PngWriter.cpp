/*
 * Serialises an image into PNG bytes in memory and optionally saves them. Encode lays down the
 * signature, header, text, pixel data and end chunks in that order, with PutChunk framing each
 * one. Pixels pass through Scanlines, which adds the filter bytes, and then StoredZlib, which
 * wraps them without compressing.
 */
#include "art/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace nk::art {

namespace {

// Each entry is the CRC of one byte value, worked out bit by bit with the reflected polynomial.
// The table is built on the first call and shared afterwards.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the CRC covers the type and the data. The start is kept
// as an index because the inserts may reallocate the buffer.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, PngWriter::Crc32(&out[start], out.size() - start));
}

// Each row starts with filter type 0 (none).
std::vector<std::uint8_t> Scanlines(const Image& image, bool opaque) {
  const int channels = opaque ? 3 : 4;
  std::vector<std::uint8_t> raw;
  // The extra 1 per row is the filter byte.
  raw.reserve(static_cast<std::size_t>(image.Height()) * (static_cast<std::size_t>(image.Width()) * channels + 1));
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width(); ++x) raw.insert(raw.end(), image.Pixel(x, y), image.Pixel(x, y) + channels);
  }
  return raw;
}

std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z{0x78, 0x01};
  // A stored block holds its length in 16 bits, which sets this limit: 70000 bytes become blocks
  // of 65535 and 4465.
  constexpr std::size_t kBlock = 65535;
  std::size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block that ends the stream.
  do {
    const std::size_t n = std::min(kBlock, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(n);
    z.push_back(static_cast<std::uint8_t>(len & 0xFF));
    z.push_back(static_cast<std::uint8_t>(len >> 8));
    // The format wants the length followed by its complement, both low byte first, unlike the
    // big-endian checksum at the end.
    z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // The checksum is taken over the raw bytes, not the block headers.
  PutBigEndian(z, PngWriter::Adler32(raw));
  return z;
}

}  // namespace

// The inversions on entry and exit cancel between calls, so passing an earlier result as crc
// continues it over the next piece of data.
std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  std::uint32_t c = crc ^ 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = CrcTable()[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t PngWriter::Adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : data) {
    // Reducing at each byte keeps both sums below 65521, so they fit the 16-bit halves of the
    // result.
    a = (a + v) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::Encode(const Image& image, bool opaque, const TextEntries& text) {
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.Width()));
  PutBigEndian(header, static_cast<std::uint32_t>(image.Height()));
  // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), then the standard compression and filter methods
  // and no interlacing.
  header.insert(header.end(), {8, static_cast<std::uint8_t>(opaque ? 2 : 6), 0, 0, 0});
  PutChunk(out, "IHDR", header);
  for (const auto& [keyword, value] : text) {
    std::vector<std::uint8_t> data(keyword.begin(), keyword.end());
    // A zero byte separates keyword from text, so the keyword itself must not contain one.
    data.push_back(0);
    data.insert(data.end(), value.begin(), value.end());
    PutChunk(out, "tEXt", data);
  }
  PutChunk(out, "IDAT", StoredZlib(Scanlines(image, opaque)));
  PutChunk(out, "IEND", {});
  return out;
}

bool PngWriter::Write(const std::string& path, const Image& image, bool opaque, const TextEntries& text) {
  const std::vector<std::uint8_t> bytes = Encode(image, opaque, text);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed, and the result is then false.
  return static_cast<bool>(file);
}

}  // namespace nk::art
