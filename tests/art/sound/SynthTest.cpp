/*
 * Plays notes and plucks into short tracks, sometimes filters or echoes them, and judges the
 * result by measuring the samples. The helpers turn a span in seconds into sample indices through
 * Synth::kRate, then read a pitch or a peak level from it. Filter and Echo are called after Play,
 * because they work on what the track already holds. The measured spans follow from the note's own
 * times, so changing a hold or an envelope means moving the spans that depend on it.
 */
#include "art/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/SynthFilter.h"

namespace nk::art {
namespace {

// Upward zero crossings per second between two times: the pitch of a simple periodic wave.
float MeasuredHz(const Synth& track, float from, float to) {
  const auto& s = track.samples();
  int crossings = 0;
  // Starting one past the first sample keeps s[i - 1] inside the span. The count is whole, so the
  // result moves in steps of 1 / (to - from): about 1.7 Hz over 0.6 s, but 20 Hz over 0.05 s. The
  // callers' tolerances have to be wider than that step.
  for (auto i = static_cast<std::size_t>(from * Synth::kRate) + 1; i < static_cast<std::size_t>(to * Synth::kRate); ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
  return static_cast<float>(crossings) / (to - from);
}

// The pitch of a wave rich in harmonics: the lag (within 60 to 1000 Hz) at which the signal best
// matches itself.
float PeriodicHz(const Synth& track, float from, float to) {
  const auto& s = track.samples();
  const auto first = static_cast<std::size_t>(from * Synth::kRate), last = static_cast<std::size_t>(to * Synth::kRate);
  std::size_t best = 0;
  double bestScore = -1.0;
  // The product below reads up to 1/60 s beyond the span, so the track must be at least that much
  // longer than `to`. Lags are whole samples, which is why the pitch found is only approximate.
  for (std::size_t lag = Synth::kRate / 1000; lag <= Synth::kRate / 60; ++lag) {
    double score = 0.0;
    for (std::size_t i = first; i < last; ++i) score += s[i] * s[i + lag];
    // The strict comparison keeps the shortest of equally good lags. A periodic wave also matches
    // itself at multiples of its period, and those would report a lower octave.
    if (score > bestScore) bestScore = score, best = lag;
  }
  return static_cast<float>(Synth::kRate) / static_cast<float>(best);
}

// Loudest absolute sample in the span, with `to` excluded; an empty span gives 0. Indexing is
// unchecked, so `to` may not exceed the track's length.
float Peak(const Synth& track, float from, float to) {
  float peak = 0.0f;
  for (auto i = static_cast<std::size_t>(from * Synth::kRate); i < static_cast<std::size_t>(to * Synth::kRate); ++i)
    peak = std::max(peak, std::abs(track.samples()[i]));
  return peak;
}

class WavePitch : public testing::TestWithParam<std::tuple<Wave, float>> {};

TEST_P(WavePitch, PlaysAtItsFrequencyAndLevel) {
  const auto [wave, hz] = GetParam();
  Synth track(1.0f);
  track.Play(Note{.hold = 0.8f, .freq = hz, .wave = wave, .gain = 0.5f, .env = {.attack = 0.01f, .sustain = 1.0f}});
  // The span from 0.1 to 0.7 s lies after the 0.01 s attack and before the hold ends at 0.8 s, so
  // the level is steady at the gain.
  EXPECT_NEAR(MeasuredHz(track, 0.1f, 0.7f), hz, 3.0f);
  EXPECT_NEAR(Peak(track, 0.1f, 0.7f), 0.5f, 0.06f);  // the saw's and square's smoothed edges overshoot a little
  EXPECT_EQ(Peak(track, 0.86f, 1.0f), 0.0f) << "silent once the release is over";
}

// Combine pairs each wave with both frequencies, which makes eight runs.
INSTANTIATE_TEST_SUITE_P(Waves, WavePitch,
                         testing::Combine(testing::Values(Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw),
                                          testing::Values(110.0f, 1760.0f)));

TEST(Synth, SineIsClean) {
  Synth track(0.2f);
  // With no attack and a sustain of 1 the envelope stays flat, so the samples can be compared with
  // the sine itself. The expected value is computed afresh from the index, so a phase that drifts
  // while it accumulates would show up as a growing error.
  track.Play(Note{.hold = 0.2f, .freq = 441.0f, .gain = 1.0f, .env = {.attack = 0.0f, .sustain = 1.0f}});
  // The level ramps up over the first control block; from then on the wave is a pure sine.
  for (std::size_t i = 64; i < 8000; ++i)
    ASSERT_NEAR(track.samples()[i], std::sin(2.0f * std::numbers::pi_v<float> * 441.0f * static_cast<float>(i) / Synth::kRate), 2e-3f);
}

TEST(Synth, PitchSlidesToItsTargetAndStaysThere) {
  Synth track(1.0f);
  // The slide takes the length of the hold, 0.5 s. The second measurement falls in the 0.4 s
  // release, where the note is fading but still crosses zero, and so shows that the pitch stays at
  // 800 Hz after the hold.
  track.Play(Note{.hold = 0.5f, .freq = 200.0f, .freqEnd = 800.0f, .env = {.sustain = 1.0f, .release = 0.4f}});
  EXPECT_NEAR(MeasuredHz(track, 0.0f, 0.05f), 220.0f, 25.0f);
  EXPECT_NEAR(MeasuredHz(track, 0.5f, 0.8f), 800.0f, 7.0f);
}

TEST(Synth, EnvelopeRisesDecaysToSustainAndReleases) {
  Synth track(1.0f);
  track.Play(Note{.hold = 0.5f, .freq = 1000.0f, .gain = 1.0f,
                  .env = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.4f, .release = 0.2f}});
  // The stages end at 0.05, 0.15, 0.5 and 0.7 s. A straight attack has reached 0.02 / 0.05 = 0.4
  // here, just under the limit. A straight release would still be at 0.1 at 0.65 s, so the limit
  // of 0.05 further down needs a release that falls faster at first.
  EXPECT_LT(Peak(track, 0.0f, 0.02f), 0.45f) << "still rising";
  EXPECT_NEAR(Peak(track, 0.04f, 0.06f), 1.0f, 0.05f);
  EXPECT_NEAR(Peak(track, 0.3f, 0.5f), 0.4f, 0.02f);
  EXPECT_LT(Peak(track, 0.65f, 0.7f), 0.05f);
  EXPECT_EQ(Peak(track, 0.71f, 1.0f), 0.0f);
}

struct FilterCase {
  FilterMode mode;
  float toneHz;
  float minLevel, maxLevel;  // of a full-scale tone, with the cutoff at 1 kHz
};

class FilterResponse : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsATone) {
  const FilterCase c = GetParam();
  Synth track(0.5f);
  track.Play(Note{.hold = 0.5f, .freq = c.toneHz, .gain = 1.0f, .env = {.sustain = 1.0f}});
  track.Filter(c.mode, 1000.0f);
  // The tone has a gain of 1, so its peak is directly the filter's gain at that frequency.
  // Starting at 0.2 s leaves out the filter's settling.
  const float level = Peak(track, 0.2f, 0.4f);
  EXPECT_GE(level, c.minLevel);
  EXPECT_LE(level, c.maxLevel);
}

INSTANTIATE_TEST_SUITE_P(Modes, FilterResponse,
                         testing::Values(FilterCase{FilterMode::LowPass, 100.0f, 0.95f, 1.05f},
                                         FilterCase{FilterMode::LowPass, 10000.0f, 0.0f, 0.02f},
                                         FilterCase{FilterMode::HighPass, 10000.0f, 0.95f, 1.05f},
                                         FilterCase{FilterMode::HighPass, 100.0f, 0.0f, 0.02f},
                                         FilterCase{FilterMode::BandPass, 1000.0f, 0.95f, 1.05f},
                                         FilterCase{FilterMode::BandPass, 10000.0f, 0.0f, 0.16f}));

TEST(Synth, EchoRepeatsAfterItsDelayAndWrapsRoundALoop) {
  const Note click{.start = 0.9f, .hold = 0.005f, .freq = 2000.0f, .gain = 1.0f, .env = {.decay = 0.005f, .release = 0.001f}};
  for (bool circular : {false, true}) {
    SCOPED_TRACE(circular ? "loop" : "open track");
    Synth track(1.0f, circular);
    track.Play(click);
    // Taken before Echo changes the samples, so that it is the level of the click alone.
    const float dry = Peak(track, 0.89f, 0.92f);
    track.Echo(0.3f, 0.5f, 1.0f);
    // The first echo is due at 1.2 s and the second, half as loud, at 1.5 s: both past the end.
    EXPECT_NEAR(Peak(track, 0.19f, 0.22f), circular ? dry : 0.0f, 0.01f);
    // On the loop the echoes land at 1.2 - 1 = 0.2 s and 1.5 - 1 = 0.5 s, inside the two spans
    // measured.
    EXPECT_NEAR(Peak(track, 0.49f, 0.52f), circular ? dry / 2 : 0.0f, 0.01f);
    EXPECT_LT(Peak(track, 0.23f, 0.28f), 0.01f) << "nothing between the echoes";
  }
}

TEST(Synth, LoopTrackWrapsWhatRingsPastItsEnd) {
  Synth loop(1.0f, true), open(1.0f);
  // The hold runs to 1.2 s on a track of 1 s, so the loop must add the last 0.2 s to its start
  // while the open track drops it.
  const Note late{.start = 0.9f, .hold = 0.3f, .freq = 500.0f, .env = {.sustain = 1.0f}};
  loop.Play(late);
  open.Play(late);
  EXPECT_GT(Peak(loop, 0.0f, 0.1f), 0.4f);
  EXPECT_EQ(Peak(open, 0.0f, 0.1f), 0.0f);
}

TEST(Synth, NoiseAndPlucksAreSeeded) {
  const auto render = [](std::uint32_t seed) {
    Synth track(0.3f);
    track.Play(Note{.hold = 0.1f, .wave = Wave::Noise, .seed = seed});
    track.Play(Pluck{.start = 0.1f, .freq = 330.0f, .ring = 0.2f, .seed = seed});
    return track.samples();
  };
  // The two renders use separate tracks, so equality also shows that no random state carries over
  // from one to the next.
  EXPECT_EQ(render(5), render(5));
  EXPECT_NE(render(5), render(6));
}

TEST(Synth, PluckRingsAtItsPitchAndFades) {
  Synth track(1.0f);
  track.Play(Pluck{.freq = 220.0f, .ring = 0.8f, .brightness = 0.3f, .gain = 1.0f});
  // A pluck has strong harmonics that can add zero crossings, hence the pitch is found by
  // self-similarity here.
  EXPECT_NEAR(PeriodicHz(track, 0.1f, 0.4f), 220.0f, 4.0f);
  EXPECT_LT(Peak(track, 0.6f, 0.7f), 0.2f * Peak(track, 0.0f, 0.1f));
  EXPECT_EQ(Peak(track, 0.81f, 1.0f), 0.0f);
}

}  // namespace
}  // namespace nk::art
