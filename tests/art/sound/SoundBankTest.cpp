/*
 * Checks the synthesised sound bank as a whole: its ids and order, formats and lengths, peak
 * levels, quiet edges, loop seams, repeatability and published lengths. The distinctness test
 * reduces each clip to a vector of loudness, spectrum and duration through Mono, Fft and
 * Fingerprint, then measures every pair with Distance. All tests read one shared bank, built
 * before the first of them and freed after the last.
 */
#include "art/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <string>

#include "platform/Audio.h"

namespace nk::art {
namespace {

// Synthesising takes a noticeable fraction of a second, so the suite shares one bank.
class SoundBankTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { bank_ = new SoundBank(); }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  static const SoundBank& bank() { return *bank_; }

 private:
  static inline SoundBank* bank_ = nullptr;
};

// Sums the channels of each frame rather than averaging them, so a stereo frame of 16384 and 16384
// gives 1.0 and louder ones exceed it.
std::vector<float> Mono(const SoundClip& clip) {
  std::vector<float> mono(clip.frames(), 0.0f);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    mono[i / static_cast<std::size_t>(clip.channels)] += static_cast<float>(clip.samples[i]) / 32768.0f;
  return mono;
}

// In-place radix-2 transform; the size must be a power of two.
void Fft(std::vector<std::complex<float>>& a) {
  const std::size_t n = a.size();
  // Puts the elements in bit-reversed order, with j counting in reversed bits. For n = 8, index 1
  // swaps with 4 and 3 with 6; the i < j test keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins neighbouring transforms of half the length into one of length len, doubling until it
  // spans the array.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<float> w = std::polar(1.0f, -2.0f * std::numbers::pi_v<float> / static_cast<float>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<float> wk = 1.0f;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// What a listener tells sounds apart by: the loudness contour over the sound's length, the balance
// of its octave bands (43 Hz up), and how long it lasts.
std::vector<float> Fingerprint(const SoundClip& clip) {
  const std::vector<float> s = Mono(clip);
  constexpr int kSegments = 24, kBands = 9;
  constexpr std::size_t kFrame = 1024;
  std::vector<float> print;
  float loudest = 0.0f;
  for (int k = 0; k < kSegments; ++k) {
    // Each segment holds at least one sample, so the mean below never divides by zero, even for a
    // clip shorter than 24 samples.
    const std::size_t a = s.size() * k / kSegments, b = std::max(a + 1, s.size() * (k + 1) / kSegments);
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) sum += s[i] * s[i];
    print.push_back(static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))));
    loudest = std::max(loudest, print.back());
  }
  // Relative to the loudest segment, so the contour does not depend on the clip's overall level.
  for (float& v : print) v /= loudest;

  // The tiny starting energy keeps the logarithm finite for a band that receives nothing.
  std::vector<double> bands(kBands, 1e-12);
  // Spreads at most 48 windows over a long clip. A clip shorter than one frame still gets a single
  // window, padded with zeros.
  const std::size_t hop = std::max(kFrame, s.size() / 48);
  for (std::size_t start = 0; start + kFrame <= std::max(s.size(), kFrame); start += hop) {
    std::vector<std::complex<float>> frame(kFrame);
    for (std::size_t i = 0; i < kFrame && start + i < s.size(); ++i)
      frame[i] = s[start + i] * (0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kFrame));
    Fft(frame);
    for (std::size_t bin = 1; bin < kFrame / 2; ++bin) {
      // Bin 0, the constant offset, is skipped. The others group by octave: bin 1 is band 0, bins
      // 2 and 3 band 1, bins 4 to 7 band 2, up to bins 256 to 511 in band 8.
      const int band = std::min(kBands - 1, static_cast<int>(std::log2(static_cast<float>(bin))));
      bands[static_cast<std::size_t>(band)] += std::norm(frame[bin]);
    }
  }
  double total = 0.0;
  for (double e : bands) total += e;
  // Halving the logarithm sets the weight of the spectrum: a band with 1% of the energy
  // contributes -1.
  for (double e : bands) print.push_back(static_cast<float>(std::log10(e / total)) / 2.0f);
  // On this scale, doubling the duration adds 1.
  print.push_back(std::log2(clip.seconds()));
  return print;
}

// Euclidean distance. Both vectors must have the same length, which Fingerprint ensures with 24 +
// 9 + 1 = 34 values.
float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}

TEST_F(SoundBankTest, HoldsEveryCueAndBothLoopsInDeclarationOrder) {
  const std::vector<std::string> expected = {
      "Castle_build", "BalistaTower_build", "Barrack_build", "Building_Destroyed", "Building_Repaired",
      "Building_Upgrade", "Buy_material", "CannonTower_build", "Crystalmine_build", "Default_Click", "Defeat",
      "GreatHall_build", "LumberMill_build", "Melee_unit_create", "Night_Start", "Player_fire_arrow",
      "ToolTip_Popup", "Upgrade", "Victory_Day_Finished", "WizardTower_build", "Zombie_Death", "Tower_shot",
      "Zombie_hit", "music", "musicNight"};
  EXPECT_EQ(SoundBank::Ids(), expected);
  ASSERT_EQ(bank().clips().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(bank().clips()[i].id, expected[i]);
  // Both lookups must return the same stored clip, not a copy. The next check fixes that ids are
  // case-sensitive and that an unknown one gives null.
  EXPECT_EQ(bank().Find("Castle_build"), &bank().Get("Castle_build"));
  EXPECT_EQ(bank().Find("castle_build"), nullptr);
}

TEST_F(SoundBankTest, ClipsHaveTheirFormatAndAPlausibleLength) {
  struct Limits {
    float shortest, longest;
  };
  // The hero's arrow and a zombie's death are heard many times a second at night, so stay short.
  const std::map<std::string, Limits> limitsById = {{"Player_fire_arrow", {0.1f, 0.3f}},
                                                 {"Zombie_Death", {0.25f, 0.7f}},
                                                 {"Default_Click", {0.005f, 0.1f}},
                                                 {"Tower_shot", {0.03f, 0.16f}},
                                                 {"Zombie_hit", {0.03f, 0.14f}},
                                                 {"music", {8.0f, 16.0f}},
                                                 {"musicNight", {8.0f, 16.0f}}};
  for (const SoundClip& clip : bank().clips()) {
    SCOPED_TRACE(clip.id);
    const bool music = clip.id.starts_with("music");
    const auto it = limitsById.find(clip.id);
    // Clips without an entry of their own may last from 0.1 to 3.5 seconds.
    const Limits limits = it != limitsById.end() ? it->second : Limits{0.1f, 3.5f};
    EXPECT_GE(clip.seconds(), limits.shortest);
    EXPECT_LE(clip.seconds(), limits.longest);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, music ? 2 : 1);
    EXPECT_EQ(clip.loop, music);
    // Samples are interleaved, so a remainder would mean an incomplete last frame.
    EXPECT_EQ(clip.samples.size() % static_cast<std::size_t>(clip.channels), 0u);
  }
}

TEST_F(SoundBankTest, LevelsPeakAtTheirTargetWithoutClipping) {
  for (const SoundClip& clip : bank().clips()) {
    SCOPED_TRACE(clip.id);
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Decibels below full scale: a peak of 16384 comes out near -6.02.
    const float peakDb = 20.0f * std::log10(static_cast<float>(peak) / 32767.0f);
    EXPECT_NEAR(peakDb, clip.loop ? SoundBank::kMusicPeakDb : SoundBank::kCuePeakDb, 0.05f);
  }
}

TEST_F(SoundBankTest, CuesFadeInAndOutWithoutAClick) {
  for (const SoundClip& clip : bank().clips()) {
    if (clip.loop) continue;
    SCOPED_TRACE(clip.id);
    // 300 is under 1% of full scale, quiet enough that starting or stopping there is not heard as
    // a click.
    EXPECT_LE(std::abs(clip.samples.front()), 300);
    EXPECT_LE(std::abs(clip.samples.back()), 300);
  }
}

TEST_F(SoundBankTest, LoopsRunBackIntoTheirStartWithoutAJump) {
  for (const char* id : {"music", "musicNight"}) {
    const SoundClip& clip = bank().Get(id);
    SCOPED_TRACE(id);
    const std::size_t frames = clip.frames();
    for (std::size_t ch = 0; ch < 2; ++ch) {
      // The modulo wraps past the end, so frame number `frames` reads frame 0 again, as playback
      // of the loop does.
      const auto at = [&](std::size_t frame) { return static_cast<int>(clip.samples[2 * (frame % frames) + ch]); };
      // A seam shows as a kink: a second difference across the join far bigger than the wave's own
      // curvature. Steep but smooth passages (a kick's first cycle) have large steps, not kinks.
      const auto kink = [&](std::size_t f) { return std::abs(at(f + frames - 1) - 2 * at(f) + at(f + 1)); };
      std::vector<int> kinks;
      // Covers interior frames only, so the two kinks at the join do not influence the limit they
      // are held to.
      for (std::size_t f = 1; f + 1 < frames; ++f) kinks.push_back(kink(f));
      // The 99.9th percentile: of 400,000 kinks, the one at index 399,600. nth_element puts that
      // value in place without sorting the rest.
      const auto high = kinks.begin() + static_cast<std::ptrdiff_t>(kinks.size() * 999 / 1000);
      std::nth_element(kinks.begin(), high, kinks.end());
      EXPECT_LE(std::max(kink(0), kink(frames - 1)), *high);
      EXPECT_LE(std::abs(at(0)), 600) << "the first play starts quietly";
    }
  }
}

// Compares each pair once, 300 pairs for 25 clips. A twofold difference in duration is already
// enough to pass, since it alone contributes 1.
TEST_F(SoundBankTest, EverySoundIsDistinctFromEveryOther) {
  std::vector<std::vector<float>> prints;
  for (const SoundClip& clip : bank().clips()) prints.push_back(Fingerprint(clip));
  for (std::size_t a = 0; a < prints.size(); ++a)
    for (std::size_t b = a + 1; b < prints.size(); ++b)
      EXPECT_GT(Distance(prints[a], prints[b]), 0.8f) << bank().clips()[a].id << " vs " << bank().clips()[b].id;
}

TEST_F(SoundBankTest, SynthesisIsDeterministic) {
  // A second bank built from scratch must match the shared one sample for sample, with no
  // tolerance.
  const SoundBank again;
  for (std::size_t i = 0; i < again.clips().size(); ++i)
    EXPECT_TRUE(again.clips()[i].samples == bank().clips()[i].samples) << again.clips()[i].id;
}

TEST_F(SoundBankTest, PublishesEachClipsLengthToTheAudioModel) {
  // The lengths must be published before Audio::clipLength is asked for them.
  bank().PublishLengths();
  for (const SoundClip& clip : bank().clips()) EXPECT_FLOAT_EQ(Audio::clipLength(clip.id), clip.seconds()) << clip.id;
}

}  // namespace
}  // namespace nk::art
