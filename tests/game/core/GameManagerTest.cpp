/*
 * Checks how a run ends, resumes and pauses, through the flags, windows, time scale, messages and
 * save markers that change with it. GameOver takes true for the hero's death and false for the
 * fallen castle. The first kind leaves the offer and the save in place while the second chance is
 * unused, and StatAfterAd uses it up and returns to play. Messages and started sounds are
 * collected until taken, so cases empty them before the step they want to observe.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace nk {
namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { MenuManager::stageNumber = 2; }

  testing::CoreFixture f{[](MemoryStore& store) {
    // All four stage markers exist from the start, so a case can see both the one that is deleted
    // and those that must remain.
    for (const char* key : {"HAS_SAVE", "HAS_SAVE_2", "HAS_SAVE_3", "HAS_SAVE_4"}) store.SetInt(key, 1);
  }};

  // Takes the messages shown so far and expects exactly one. EXPECT does not stop the test, so an
  // empty list returns a blank message instead of reading a missing first element.
  ShownMessage OnlyMessage() {
    auto shown = f.toast().TakeShown();
    EXPECT_EQ(shown.size(), 1u);
    return shown.empty() ? ShownMessage{} : shown.front();
  }
};

TEST_F(GameManagerTest, HeroDeathWithTheSecondChanceOpenKeepsTheOfferAndTheSave) {
  // Discards the sounds started with the scene, such as the music, so that only the defeat sound
  // is left to compare.
  Audio::TakeStarted();
  f.game().GameOver(true);
  EXPECT_TRUE(f.offer->activeSelf());
  EXPECT_TRUE(f.store().HasKey("HAS_SAVE_2"));
  const ShownMessage m = OnlyMessage();
  EXPECT_EQ(m.text, "You are one of them now");
  EXPECT_FLOAT_EQ(m.duration, 3.0f);
  EXPECT_EQ(m.color, Color::Red());
  EXPECT_TRUE(f.gameOverWindow->activeSelf());
  EXPECT_TRUE(f.game().isGameOver);
  EXPECT_TRUE(f.game().dontShoot);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Audio::TakeStarted(), std::vector<std::string>{"Defeat"});
}

TEST_F(GameManagerTest, FallenCastleEndsTheRunForGood) {
  f.game().GameOver(false);
  EXPECT_FALSE(f.offer->activeSelf());
  // The fixture selected stage 2, so its marker goes and that of stage 1 stays.
  EXPECT_FALSE(f.store().HasKey("HAS_SAVE_2"));
  EXPECT_TRUE(f.store().HasKey("HAS_SAVE"));
  const ShownMessage m = OnlyMessage();
  EXPECT_EQ(m.text, "Castle is destroyed");
  EXPECT_FLOAT_EQ(m.duration, 1.5f);
}

TEST_F(GameManagerTest, ASecondDeathAfterTheSecondChanceEndsTheRun) {
  f.game().GameOver(true);
  // This marks the second chance as used. The same GameOver(true) then hides the offer and deletes
  // the save, though its message is unchanged.
  f.game().StatAfterAd();
  // The message lasts 3 seconds, so 4 seconds outlast it before the list is emptied.
  f.Seconds(4.0f);  // the first message fades
  f.toast().TakeShown();
  f.game().GameOver(true);
  EXPECT_FALSE(f.offer->activeSelf());
  EXPECT_FALSE(f.store().HasKey("HAS_SAVE_2"));
  EXPECT_EQ(OnlyMessage().text, "You are one of them now");
}

TEST_F(GameManagerTest, TheFinalGameOverDeletesOnlyTheSelectedStagesMarker) {
  const struct {
    int stage;
    const char* deleted;
  } cases[] = {{1, "HAS_SAVE"}, {2, "HAS_SAVE_2"}, {3, "HAS_SAVE_3"}, {4, "HAS_SAVE_4"}, {5, nullptr}, {0, nullptr}};
  for (const auto& c : cases) {
    // The previous round deleted a marker, so all four are written again.
    for (const char* key : {"HAS_SAVE", "HAS_SAVE_2", "HAS_SAVE_3", "HAS_SAVE_4"}) f.store().SetInt(key, 1);
    MenuManager::stageNumber = c.stage;
    f.game().GameOver(false);
    for (const char* key : {"HAS_SAVE", "HAS_SAVE_2", "HAS_SAVE_3", "HAS_SAVE_4"}) {
      const bool expectGone = c.deleted != nullptr && std::string(key) == c.deleted;
      EXPECT_EQ(f.store().HasKey(key), !expectGone) << "stage " << c.stage << " key " << key;
    }
  }
}

TEST_F(GameManagerTest, StatAfterAdReturnsToPlayWithTheSecondChanceUsed) {
  f.game().GameOver(true);
  // Pausing on top of the game over gives StatAfterAd both states to undo, including the stopped
  // time scale.
  f.game().PauseMenu();
  f.game().StatAfterAd();
  EXPECT_FALSE(f.gameOverWindow->activeSelf());
  EXPECT_TRUE(f.offer->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(f.game().isGameOver);
  EXPECT_FALSE(f.game().isPaused);
  EXPECT_FALSE(f.game().dontShoot);
  EXPECT_TRUE(f.game().usedSecondChance);
}

TEST_F(GameManagerTest, EscapeTogglesThePauseMenuOncePerPress) {
  Input::KeyDown(keys::kEscape);
  f.Frames(1);
  EXPECT_TRUE(f.game().isPaused);
  EXPECT_TRUE(f.pauseMenu->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Input::KeyUp(keys::kEscape);
  f.Frames(3);
  EXPECT_TRUE(f.game().isPaused);  // held or released, no second toggle
  // The key was released before, so this counts as a new press. It has to work although the time
  // scale is 0, or the menu could not be closed.
  Input::KeyDown(keys::kEscape);
  f.Frames(1);
  EXPECT_FALSE(f.game().isPaused);
  EXPECT_FALSE(f.pauseMenu->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, FreezeHoldsFireAndUnFreezeReleasesIt) {
  f.game().Freeze();
  EXPECT_TRUE(f.game().dontShoot);
  f.game().UnFreeze();
  EXPECT_FALSE(f.game().dontShoot);
}

TEST_F(GameManagerTest, TheRunStartsWithTheDayMusicLooping) {
  AudioSource* music = SoundManager::instance->music.Get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  // Leaving for the menu must stop the music, since it loops and would not end by itself.
  f.game().BackToMenu();
  EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace nk
