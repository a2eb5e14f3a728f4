/*
 * Drives an audio source in quarter-second frames and checks what it reports, which clips are
 * logged as started and which calls reach the backend. Clip lengths, start log, global volume and
 * backend sit behind static `Audio` calls, so they do not belong to one source. Clips are just
 * names with a length here, and the frames move their play time on.
 */
#include <gmock/gmock.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace nk {
namespace {

using ::testing::ElementsAre;
using testing::EngineFixture;

// Quarter-second frames add up exactly in floats, so clip ends fall on known frames.
constexpr float kStep = 0.25f;

// Writes calls down as text, so that one comparison covers their order and values. The expected
// lines depend on how fmt prints floats, such as 1.0f as `1`.
class RecordingBackend : public AudioBackend {
 public:
  std::vector<std::string> calls;
  void Play(int sourceId, const std::string& clip, bool loop, float volume, float startAt) override {
    calls.push_back(fmt::format("play {} {} loop={} vol={} at={}", sourceId, clip, loop, volume, startAt));
  }
  void Stop(int sourceId) override { calls.push_back(fmt::format("stop {}", sourceId)); }
  void SetVolume(float volume) override { calls.push_back(fmt::format("volume {}", volume)); }
};

// Starts its source from its own per-frame step on a chosen frame, to show that the start frame
// never counts, whether this component steps before or after the source.
class Starter : public Behaviour<Starter> {
 public:
  Ref<AudioSource> source;
  uint64_t onFrame = 0;
  void OnFrame() override {
    // An exact match: the source is started in one frame only, and `onFrame` has to be set before
    // that frame runs.
    if (Time::frameCount() == onFrame) source->Play();
  }
};

struct AudioSourceTest : ::testing::Test {
  Ref<AudioSource> source;
  EngineFixture f{[this](Scene& s) {
    auto& a = s.CreateObject("cues").AddComponent<AudioSource>();
    a.clip = "Castle_build";
    source = &a;
  }};
  void SetUp() override {
    Audio::SetClipLength("Castle_build", 1.0f);
    Audio::SetClipLength("music", 2.0f);
    f.Frames(1, kStep);  // past the start step
  }
};

TEST_F(AudioSourceTest, PlayRunsOnRealTimeFromZeroAndStopsAtTheEndOfItsClip) {
  Time::SetTimeScale(0.0f);  // audio ignores the time scale
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  f.Frames(3, kStep);
  EXPECT_EQ(source->time(), 0.75f);
  f.Frames(1, kStep);
  // The fourth frame brings the time to exactly 1.0 s, the clip's length: reaching the end is
  // enough to stop, and the time returns to 0.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_THAT(Audio::TakeStarted(), ElementsAre("Castle_build"));
  EXPECT_TRUE(Audio::StartedSince().empty());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheOneVoiceAndLogsTheCueEachTime) {
  source->Play();
  f.Frames(2, kStep);
  source->Play();
  EXPECT_EQ(source->time(), 0.0f);
  // This is 0.75 s after the restart, so still inside the clip; counted from the first start it
  // would be 1.25 s, past its end.
  f.Frames(3, kStep);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_THAT(Audio::StartedSince(), ElementsAre("Castle_build", "Castle_build"));
}

TEST_F(AudioSourceTest, ALoopingSourceWrapsAndOnlyStopWillEndIt) {
  source->clip = "music";
  source->loop = true;
  source->Play();
  f.Frames(10, kStep);
  EXPECT_TRUE(source->isPlaying());
  // Ten frames make 2.5 s, and taking off one 2 s round leaves 0.5 s.
  EXPECT_EQ(source->time(), 0.5f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TheCueLogKeepsTheLatestStartsInOrder) {
  for (int i = 0; i < 300; ++i) Audio::RecordStart(fmt::format("cue number {}", i));
  const std::vector<std::string> kept = Audio::TakeStarted();
  ASSERT_EQ(kept.size(), 256u);
  // Of 300 starts the last 256 are kept, so the oldest one left is number 300 - 256 = 44.
  EXPECT_EQ(kept.front(), "cue number 44");
  EXPECT_EQ(kept.back(), "cue number 299");
  Audio::RecordStart("after");
  EXPECT_THAT(Audio::StartedSince(), ElementsAre("after"));
}

TEST_F(AudioSourceTest, AnUnknownClipLastsOneSecond) {
  source->clip = "never_registered";
  source->Play();
  f.Frames(3, kStep);
  EXPECT_TRUE(source->isPlaying());
  f.Frames(1, kStep);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayWaitsRealSecondsThenStartsAsFarInAsTheFrameOverran) {
  RecordingBackend backend;
  Audio::SetBackend(&backend);
  source->clip = "music";
  Time::SetTimeScale(0.0f);
  source->PlayDelayed(0.625f);
  f.Frames(2, kStep);
  EXPECT_TRUE(source->isPlaying());  // the pending start counts as playing
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_TRUE(Audio::StartedSince().empty());
  // The delay runs out inside this frame: 0.75 s have passed against 0.625 s, so the clip starts
  // 0.125 s in and the overrun is not lost.
  f.Frames(1, kStep);
  EXPECT_EQ(source->time(), 0.125f);
  EXPECT_THAT(Audio::StartedSince(), ElementsAre("music"));
  // The first call is the global volume, which a backend is told as soon as it is set.
  ASSERT_EQ(backend.calls.size(), 2u);
  EXPECT_THAT(backend.calls[1], ::testing::StartsWith(fmt::format("play {} music loop=false vol=1 at=0.125",
                                                                  source->sourceId())));
  // `Audio` still points at the local `backend`, so it is detached before that goes out of scope.
  Audio::SetBackend(nullptr);
}

TEST_F(AudioSourceTest, AZeroDelayStartsAtOnce) {
  source->PlayDelayed(0.0f);
  EXPECT_THAT(Audio::StartedSince(), ElementsAre("Castle_build"));
  f.Frames(1, kStep);
  // The start came before this frame and with no delay to use up, so the frame counts in full.
  EXPECT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, TheBackendHearsStartsStopsAndTheGlobalVolume) {
  RecordingBackend backend;
  Audio::SetBackend(&backend);
  source->volume = 0.5f;
  source->Play();
  // The global volume is passed on by itself; the source's own 0.5 went along with its play call
  // and is not sent again.
  Audio::SetVolume(0.0f);
  source->Stop();
  const int id = source->sourceId();
  EXPECT_THAT(backend.calls, ElementsAre("volume 1", fmt::format("play {} Castle_build loop=false vol=0.5 at=0", id),
                                         "volume 0", fmt::format("stop {}", id)));
  EXPECT_EQ(Audio::volume(), 0.0f);
  Audio::SetBackend(nullptr);
}

TEST_F(AudioSourceTest, DisablingOrHidingTheSourceSilencesItAndASilentSourceCannotStart) {
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // Refused, not put off: the log checked at the end has two starts for three `Play` calls.
  EXPECT_FALSE(source->isPlaying());
  source->SetEnabled(true);
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(Audio::StartedSince(), ElementsAre("Castle_build", "Castle_build"));
}

TEST_F(AudioSourceTest, ACopyTakesTheSettingsButNotThePlayStateAndHasItsOwnVoice) {
  source->loop = true;
  source->volume = 0.3f;
  source->Play();
  GameObject* copy = f.scene().Instantiate(source->gameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_EQ(copied->clip, "Castle_build");
  EXPECT_TRUE(copied->loop);
  EXPECT_EQ(copied->volume, 0.3f);
  // The original is playing at this point, so a copied play state would show here.
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_NE(copied->sourceId(), source->sourceId());
}

TEST(AudioVolumeTest, TheGlobalVolumeIsKeptAcrossSceneLoadsAndResetForANewEngine) {
  {
    EngineFixture f;
    f.engine().RegisterScene(1, [](Scene&) {});
    Audio::SetVolume(0.0f);
    f.engine().LoadScene(1);
    f.Frames(2);
    EXPECT_EQ(f.scene().index(), 1);
    EXPECT_EQ(Audio::volume(), 0.0f);
    Audio::SetVolume(7.0f);
    EXPECT_EQ(Audio::volume(), 1.0f);
    // Back to 0, because the 1 left by the clamp above would let the last check pass without any
    // reset.
    Audio::SetVolume(0.0f);
  }
  EngineFixture fresh;
  EXPECT_EQ(Audio::volume(), 1.0f);
}

TEST(AudioStartFrameTest, TheStartFrameNeverCountsWhicheverComponentStepsFirst) {
  for (const bool starterFirst : {true, false}) {
    Ref<AudioSource> source;
    Ref<Starter> starter;
    EngineFixture f([&](Scene& s) {
      // The two rounds differ only in creation order, and with it in which component steps first.
      if (starterFirst) starter = &s.CreateObject("starter").AddComponent<Starter>();
      source = &s.CreateObject("source").AddComponent<AudioSource>();
      if (!starterFirst) starter = &s.CreateObject("starter").AddComponent<Starter>();
    });
    starter->source = source;
    starter->onFrame = 2;
    f.Frames(2, kStep);
    // With the starter first, the source still has its own step to make in this frame, and that
    // step must not add time.
    EXPECT_EQ(source->time(), 0.0f) << "starter first: " << starterFirst;
    f.Frames(1, kStep);
    EXPECT_EQ(source->time(), kStep) << "starter first: " << starterFirst;
    // Once played out, the source sits idle for a few frames; a new start keeps the same rule.
    f.Frames(5, kStep);
    ASSERT_FALSE(source->isPlaying());
    // This is the next frame to run, so `Play` is called inside it; the two frames after that give
    // 0.5 s.
    starter->onFrame = Time::frameCount() + 1;
    f.Frames(1, kStep);
    EXPECT_TRUE(source->isPlaying()) << "starter first: " << starterFirst;
    EXPECT_EQ(source->time(), 0.0f) << "starter first: " << starterFirst;
    f.Frames(2, kStep);
    EXPECT_EQ(source->time(), 2 * kStep) << "starter first: " << starterFirst;
  }
}

}  // namespace
}  // namespace nk
