// The mixer backend under SDL's dummy audio driver: one channel per source, starts part-way
// through a clip, loops that wrap, and more sources than channels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "app/LateSounds.h"
#include "art/SoundBank.h"
#include "platform/Audio.h"
#include "platform/sdl/SdlAudio.h"

namespace nk {
namespace {

const art::SoundBank& Bank() {
  static const art::SoundBank bank;
  return bank;
}

// The dummy driver consumes the sound in time like a device would, on any machine.
bool UseDummyDriver() { return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0; }

class AudioTest : public ::testing::Test {
 protected:
  bool dummy = UseDummyDriver();
  sdl::SdlAudio audio{Bank().clips()};
};

TEST_F(AudioTest, OpensTheDeviceAndPlaysAndStopsASource) {
  ASSERT_TRUE(audio.ok());
  audio.Play(1, "Castle_build", false, 1.0f, 0.0f);
  EXPECT_TRUE(audio.Playing(1));
  audio.Play(1, "Zombie_Death", false, 0.5f, 0.0f);  // the same voice, restarted
  EXPECT_TRUE(audio.Playing(1));
  audio.Stop(1);
  EXPECT_FALSE(audio.Playing(1));
}

TEST_F(AudioTest, StartsPartWayAndLoopsWrapAround) {
  const float length = Bank().Get("Default_Click").seconds();
  audio.Play(1, "Default_Click", false, 1.0f, length * 0.5f);
  EXPECT_TRUE(audio.Playing(1));
  audio.Play(2, "Default_Click", false, 1.0f, length + 1.0f);
  EXPECT_FALSE(audio.Playing(2)) << "a cue started past its end has nothing left to play";
  audio.Play(3, "music", true, 1.0f, Bank().Get("music").seconds() * 1.5f);
  EXPECT_TRUE(audio.Playing(3));
}

TEST_F(AudioTest, UnknownClipsAndManySourcesAreHarmless) {
  audio.Play(1, "no such cue", false, 1.0f, 0.0f);
  EXPECT_FALSE(audio.Playing(1));
  for (int id = 10; id < 110; ++id) audio.Play(id, "Default_Click", false, 1.0f, 0.0f);
  EXPECT_TRUE(audio.Playing(109));
  audio.SetVolume(0.0f);
  EXPECT_TRUE(audio.Playing(109)) << "muting is the volume's business, not a stop";
}

// The window starts before its sounds are made: nothing waits for them until a sound is played.
TEST(LateSounds, OnlyTheFirstSoundWaitsForTheBank) {
  UseDummyDriver();
  std::promise<art::SoundBank> made;
  LateSounds late(made.get_future());
  late.TakeOverIfDone();
  late.Stop(1);
  late.SetVolume(0.5f);
  EXPECT_FALSE(late.takenOver());
  std::thread helper([&made] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    made.set_value(Bank());
  });
  late.Play(1, "Default_Click", false, 1.0f, 0.0f);
  EXPECT_TRUE(late.takenOver());
  EXPECT_FLOAT_EQ(Audio::clipLength("musicNight"), Bank().Get("musicNight").seconds());
  helper.join();
}

TEST(LateSounds, FinishedSoundsAreTakenOverBetweenFrames) {
  UseDummyDriver();
  std::promise<art::SoundBank> made;
  LateSounds late(made.get_future());
  made.set_value(Bank());
  late.TakeOverIfDone();
  EXPECT_TRUE(late.takenOver());
  late.Play(2, "music", true, 1.0f, 0.0f);
  late.Stop(2);
}

}  // namespace
}  // namespace nk
