/*
 * Builds the complete file image in memory, header fields first and samples after them, then sends
 * it to disk in one write.
 */
#include "art/WavWriter.h"

#include <fstream>

namespace nk::art {

namespace {

constexpr int kBitsPerSample = 16;
constexpr std::uint16_t kFormatPcm = 1;

// The array bound of 5 counts the literal's closing null, which is left out: four characters are
// written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// Shifting instead of copying memory gives the same bytes on any host: 0x1234 over 2 bytes becomes
// 34, 12.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const SoundClip& clip) {
  const auto channels = static_cast<std::uint32_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  const std::uint32_t blockAlign = channels * kBitsPerSample / 8;
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * sizeof(std::int16_t));
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 100 data bytes give 136.
  PutLittleEndian(out, static_cast<std::uint32_t>(kHeaderBytes) - 8 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, kFormatPcm, 2);
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  // The unsigned cast keeps the bit pattern of negative samples, so -1 goes out as FF FF.
  for (std::int16_t s : clip.samples) PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WavWriter::Write(const std::string& path, const SoundClip& clip) {
  const std::vector<std::uint8_t> bytes = Encode(clip);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace nk::art
