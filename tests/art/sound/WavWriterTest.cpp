/*
 * Checks the WAV encoder field by field on a small made-up clip, then checks that the sound sheet
 * writes exactly the encoder's bytes to disk. The header is decoded by a reader local to the
 * tests, so a wrong byte order in the encoder cannot cancel itself out.
 */
#include "art/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "art/SoundBank.h"
#include "art/SoundSheet.h"
#include "support/ScratchFile.h"

namespace nk::art {
namespace {

// Walks from the last byte to the first, because the last is the most significant: the bytes 0x34,
// 0x12 give 0x12, then 0x1234. At most four bytes fit the result.
std::uint32_t Read(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return {b.begin() + at, b.begin() + at + 4}; }

class WavHeader : public ::testing::TestWithParam<int> {};

TEST_P(WavHeader, DescribesTheClipAndCarriesItsSamplesLittleEndian) {
  const int channels = GetParam();
  // Six samples make whole frames for mono (six) and stereo (three), and 12 bytes of data either
  // way. The extremes and -1 test the sign, 0x1234 the byte order.
  const SoundClip clip{.id = "t", .channels = channels, .samples = {0, 1, -1, 32767, -32768, 0x1234}};
  const std::vector<std::uint8_t> wav = WavWriter::Encode(clip);
  ASSERT_EQ(wav.size(), WavWriter::kHeaderBytes + 12);
  EXPECT_EQ(Tag(wav, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field themselves: 56 - 8 = 48 here.
  EXPECT_EQ(Read(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(Tag(wav, 8), "WAVE");
  EXPECT_EQ(Tag(wav, 12), "fmt ");
  EXPECT_EQ(Read(wav, 16, 4), 16u);
  EXPECT_EQ(Read(wav, 20, 2), 1u) << "integer PCM";
  EXPECT_EQ(Read(wav, 22, 2), static_cast<std::uint32_t>(channels));
  EXPECT_EQ(Read(wav, 24, 4), 44100u);
  EXPECT_EQ(Read(wav, 28, 4), 44100u * 2u * static_cast<std::uint32_t>(channels)) << "bytes per second";
  EXPECT_EQ(Read(wav, 32, 2), 2u * static_cast<std::uint32_t>(channels)) << "bytes per frame";
  EXPECT_EQ(Read(wav, 34, 2), 16u);
  EXPECT_EQ(Tag(wav, 36), "data");
  EXPECT_EQ(Read(wav, 40, 4), 12u);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(Read(wav, 44 + 2 * i, 2)), clip.samples[i]);
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, WavHeader, ::testing::Values(1, 2));

TEST(SoundSheet, WritesEveryClipAsAWavFileNamedAfterIt) {
  const std::filesystem::path dir = nk::testing::ScratchFile("nk-sound-sheet", "") / "nested";
  // Removing the parent as well means that the writer has to create two levels of folders.
  std::filesystem::remove_all(dir.parent_path());
  ASSERT_TRUE(WriteSoundSheet(dir.string()));
  const SoundBank bank;
  for (const SoundClip& clip : bank.clips()) {
    std::ifstream file(dir / (clip.id + ".wav"), std::ios::binary);
    ASSERT_TRUE(file) << clip.id;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes, WavWriter::Encode(clip)) << clip.id;
  }
  std::filesystem::remove_all(dir.parent_path());
}

TEST(SoundSheet, FailsWhenTheFolderCannotBeMade) {
  // A plain file in the place of the parent folder makes creation fail whatever rights the tests
  // run with.
  const std::filesystem::path blocker = nk::testing::ScratchFile("nk-sound-blocker", "");
  std::ofstream(blocker) << "a file, not a folder";
  EXPECT_FALSE(WriteSoundSheet((blocker / "sheet").string()));
  std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace nk::art
