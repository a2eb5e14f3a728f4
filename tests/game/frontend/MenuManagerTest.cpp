// The main menu's stage flow: locks, saved runs, starts, pages, the best day and the tip.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MenuFixture.h"
#include "frontend/ButtonPulse.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Text.h"

namespace nk {
namespace {

using testing::MenuFixture;

// At 1/60 s a frame this is about 3.17 s, 10 frames more than the 180 of the loading screen.
constexpr int kLoadFrames = 190;  // past the loading screen's 3 s and the background load

struct LockCase {
  int stage;
  std::optional<int> stored;  // "lvl<N>unlock"; none: the key is absent
  bool open;
};

class MenuLocks : public ::testing::TestWithParam<LockCase> {};

// The notice and the play button of each locked stage, read from the manager's own fields.
struct LockParts {
  GameObject* notice;
  Button* play;
};

// Any stage other than 2 or 3 falls through to the Village parts, so callers must pass 2, 3 or 4.
LockParts PartsOf(MenuManager& m, int stage) {
  if (stage == 2) return {m.disalbeDesertText.Get(), m.enableDesertButton.Get()};
  if (stage == 3) return {m.disableIslandText.Get(), m.enableIslandButton.Get()};
  return {m.disableVillageText.Get(), m.enableVillageButton.Get()};
}

TEST_P(MenuLocks, OnlyAStoredOneOpensAStage) {
  const LockCase c = GetParam();
  MenuFixture::Stored stored;
  // The key has to be listed before the fixture is built, because its constructor launches the
  // game and runs the first frame. Stage 3 with a stored 1 gives "lvl3unlock" = 1.
  if (c.stored) stored.push_back({"lvl" + std::to_string(c.stage) + "unlock", *c.stored});
  MenuFixture f(stored);
  const LockParts parts = PartsOf(f.menu(), c.stage);
  EXPECT_EQ(parts.notice->activeSelf(), !c.open);
  EXPECT_EQ(parts.play->interactable, c.open);
  // The Plains card tells how the Desert opens for as long as it is locked.
  if (c.stage == 2) {
    EXPECT_EQ(f.menu().disablePlainsText->activeSelf(), !c.open);
  }
  EXPECT_EQ(MenuManager::IsUnlocked(c.stage), c.open);
}

// The stored 2 and 0 must both stay locked, which tells a check for exactly 1 from one that
// accepts any non-zero value or the mere presence of the key.
INSTANTIATE_TEST_SUITE_P(Stages, MenuLocks,
                         ::testing::Values(LockCase{2, std::nullopt, false}, LockCase{2, 1, true}, LockCase{2, 2, false},
                                           LockCase{3, std::nullopt, false}, LockCase{3, 1, true}, LockCase{3, 2, false},
                                           LockCase{4, std::nullopt, false}, LockCase{4, 1, true}, LockCase{4, 0, false}));

TEST(MenuManager, TheLocksAreReadAgainEveryFrame) {
  // With "isFirstTime" at 1 the privacy terms stay closed; otherwise they would lie over the menu
  // and take the taps.
  MenuFixture f({{"isFirstTime", 1}});
  EXPECT_FALSE(f.Usable("menu.new.2"));
  f.store.SetInt("lvl2unlock", 1);
  f.Frames(1);
  EXPECT_TRUE(f.Usable("menu.new.2"));
  EXPECT_FALSE(f.Visible("menu.lock.2"));
  EXPECT_FALSE(f.Visible("menu.lock.1"));
}

TEST(MenuManager, ContinueIsUsableOnlyWithASavedRunAndShowsItsDay) {
  // Stage 1's keys carry no suffix, while stage 2's end in "_2". "HAS_SAVE_2" makes the run count
  // as saved and "DAYS_2" supplies the 7 in the text.
  MenuFixture f({{"isFirstTime", 1}, {"lvl2unlock", 1}, {"HAS_SAVE_2", 1}, {"DAYS_2", 7}, {"DAYS", 4}});
  EXPECT_FALSE(f.menu().loadLevel1->interactable);  // "DAYS" alone is no saved run
  EXPECT_TRUE(f.menu().loadLevel2->interactable);
  EXPECT_FALSE(f.menu().loadLevel3->interactable);
  EXPECT_FALSE(f.menu().loadLevel4->interactable);
  EXPECT_EQ(f.TextOf("menu.saved.1"), "No saved run");
  EXPECT_EQ(f.TextOf("menu.saved.2"), "Saved run: day 7");
}

TEST(MenuManager, AFreshStartEndsOnlyThatStagesSavedRunThenLoadsItAfterTheLoadingScreen) {
  MenuFixture f({{"isFirstTime", 1},
                 {"lvl3unlock", 1},
                 {"HAS_SAVE", 1},
                 {"HAS_SAVE_2", 1},
                 {"HAS_SAVE_3", 1},
                 {"HAS_SAVE_4", 1}});
  // Taken before the start, so that the later check reads this same object once the start has
  // switched it off.
  GameObject* fire = f.scene().FindWithTag("FireFX");
  ASSERT_NE(fire, nullptr);
  // The Island's card is on the second page, so the page must be turned before its button can be
  // clicked.
  f.Click("menu.next");
  f.Click("menu.new.3");
  EXPECT_FALSE(f.store.HasKey("HAS_SAVE_3"));
  for (const char* kept : {"HAS_SAVE", "HAS_SAVE_2", "HAS_SAVE_4"}) EXPECT_TRUE(f.store.HasKey(kept)) << kept;
  EXPECT_EQ(MenuManager::stageNumber, 3);
  EXPECT_EQ(f.store.GetInt("stageNumber", 0), 3);
  EXPECT_TRUE(f.menu().loadScreen->activeSelf());
  EXPECT_FALSE(f.menu().menu->activeSelf());
  EXPECT_FALSE(fire->activeSelf());
  EXPECT_EQ(f.TextOf("loading.stage"), "Island");
  // With the frame that Click runs, this makes 171 frames or 2.85 s, short of the 3 s. The next 20
  // frames go past it.
  f.Frames(170);  // still waiting on the loading screen
  EXPECT_EQ(f.scene().index(), 0);
  f.Frames(kLoadFrames - 170);
  EXPECT_EQ(f.scene().index(), 3);
}

TEST(MenuManager, ContinuingKeepsTheSavedRun) {
  MenuFixture f({{"isFirstTime", 1}, {"lvl2unlock", 1}, {"HAS_SAVE_2", 1}, {"DAYS_2", 3}});
  f.Click("menu.continue.2");
  EXPECT_TRUE(f.store.HasKey("HAS_SAVE_2"));
  EXPECT_EQ(MenuManager::stageNumber, 2);
  f.Frames(kLoadFrames);
  EXPECT_EQ(f.scene().index(), 2);
}

TEST(MenuManager, StartingWithNoStageSelectedChangesNothing) {
  MenuFixture f({{"isFirstTime", 1}, {"HAS_SAVE", 1}});
  MenuManager::stageNumber = 0;
  f.menu().PlayGame();
  f.menu().LoadGame();
  // Running the whole load time shows that neither call began a load that would only take effect
  // later.
  f.Frames(kLoadFrames);
  EXPECT_EQ(f.scene().index(), 0);
  EXPECT_TRUE(f.menu().menu->activeSelf());
  EXPECT_FALSE(f.menu().loadScreen->activeSelf());
  EXPECT_TRUE(f.scene().FindWithTag("CanvasNewGame")->activeSelf());
  EXPECT_TRUE(f.scene().FindWithTag("FireFX")->activeSelf());
  EXPECT_TRUE(f.store.HasKey("HAS_SAVE"));
}

TEST(MenuManager, PagesShowTwoStagesEachAndTheArrowThatLeadsOnBreathes) {
  MenuFixture f({{"isFirstTime", 1}});
  MenuManager& m = f.menu();
  EXPECT_TRUE(m.Stage1Button->activeSelf() && m.Stage2Button->activeSelf());
  EXPECT_FALSE(m.Stage3Button->activeSelf() || m.Stage4Button->activeSelf());
  EXPECT_FALSE(f.Usable("menu.prev"));
  f.Click("menu.next");
  EXPECT_FALSE(m.Stage1Button->activeSelf() || m.Stage2Button->activeSelf());
  EXPECT_TRUE(m.Stage3Button->activeSelf() && m.Stage4Button->activeSelf());
  EXPECT_FALSE(f.Usable("menu.next"));
  // Turning the page swaps the arrows: on the second page only the one leading back may be
  // clicked, and only it pulses.
  EXPECT_TRUE(m.prevButton->GetComponent<ButtonPulse>()->playing);
  EXPECT_FALSE(m.nextButton->GetComponent<ButtonPulse>()->playing);
  f.Click("menu.prev");
  EXPECT_TRUE(m.Stage1Button->activeSelf());
  EXPECT_TRUE(f.Usable("menu.next"));
  EXPECT_FALSE(f.Usable("menu.prev"));
}

TEST(MenuManager, TheBestDayCountsFromZero) {
  MenuFixture first;
  EXPECT_EQ(first.TextOf("menu.maxDays"), "Max days survived: 0");
  // The store belongs to the fixture and outlives the engine, so the relaunched game reads the 12
  // written here.
  first.store.SetInt("MAX_DAYS", 12);
  first.Relaunch();
  EXPECT_EQ(first.TextOf("menu.maxDays"), "Max days survived: 12");
}

TEST(MenuManager, EachStartShowsExactlyOneTipAndTheLoadingScreenRepeatsIt) {
  MenuFixture f;
  for (int launch = 0; launch < 5; ++launch) {
    int shown = 0;
    std::string text;
    // The loop goes through every tip instead of stopping at the first active one, so two tips
    // shown together would be caught. The menu is fetched anew on each pass because Relaunch
    // replaces the engine, and nothing from the old scene may be kept across it.
    for (const Ref<GameObject>& tip : f.menu().tipTexts) {
      if (!tip->activeSelf()) continue;
      ++shown;
      text = tip->GetComponent<Text>()->text;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.TextOf("loading.tip"), text);
    f.Relaunch();
  }
}

TEST(MenuManager, SoundSwitchesSetTheGlobalVolume) {
  MenuFixture f({{"isFirstTime", 1}});
  // The sound switches are reached through the settings, which must be opened first because Click
  // fails on a control that is not clickable.
  f.Click("settings.open");
  f.Click("audio.off");
  EXPECT_EQ(Audio::volume(), 0.0f);
  // Switching off first makes this a real change from 0 to 1 rather than a reading of the starting
  // volume.
  f.Click("audio.on");
  EXPECT_EQ(Audio::volume(), 1.0f);
}

}  // namespace
}  // namespace nk
