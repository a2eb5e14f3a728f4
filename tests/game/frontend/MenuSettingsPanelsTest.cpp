// The privacy terms and the language choice of the main menu.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "frontend/LocalizationPrefs.h"
#include "platform/Application.h"

namespace nk {
namespace {

using testing::MenuFixture;

TEST(PrivacyTerms, AFirstLaunchMeetsThemAndTheMenuWaitsBehind) {
  MenuFixture f;
  EXPECT_TRUE(f.Visible("privacy.accept"));
  // The terms lie over the menu: a tap on a card's button lands on them instead.
  UiControl* play = f.Control("menu.new.1");
  // The tap goes in at the button's position without Click, which first asserts that the control
  // is clickable; this tap has to be sent whatever covers the button.
  Input::PointerDown(0, play->ScreenCentre());
  Input::PointerUp(0, play->ScreenCentre());
  // 200 frames are about 3.33 s, longer than the loading screen's 3 s, so a start that slipped
  // through would have changed the scene by now.
  f.Frames(200);
  EXPECT_EQ(f.scene().index(), 0);
  EXPECT_FALSE(f.menu().loadScreen->activeSelf());
}

TEST(PrivacyTerms, AcceptedTermsAreStoredAndNotShownAtTheNextStartButCanBeReadAgain) {
  MenuFixture f;
  f.Click("privacy.accept");
  EXPECT_FALSE(f.Visible("privacy.accept"));
  EXPECT_EQ(f.store.GetInt("isFirstTime", 0), 1);
  f.Relaunch();
  EXPECT_FALSE(f.Visible("privacy.accept"));
  f.Click("settings.open");
  f.Click("privacy.open");
  EXPECT_TRUE(f.Visible("privacy.accept"));
  // The terms take the place of the settings panel instead of opening on top of it.
  EXPECT_FALSE(f.menu().settingsPanel->activeSelf());
}

TEST(PrivacyTerms, DecliningLeavesTheGameAndAsksAgainNextTime) {
  MenuFixture f;
  f.Click("privacy.decline");
  EXPECT_TRUE(Application::quitRequested());
  // Declining must leave the key absent, since that absence is what brings the terms back at the
  // next launch.
  EXPECT_FALSE(f.store.HasKey("isFirstTime"));
  f.Relaunch();
  EXPECT_TRUE(f.Visible("privacy.accept"));
}

TEST(MenuLanguage, SwitchingChangesEveryShownTextAtOnceAndStoresBothKeys) {
  MenuFixture f({{"isFirstTime", 1}});
  EXPECT_FALSE(f.store.HasKey("GameLanguage"));  // nothing is stored before a change
  f.Click("settings.open");
  f.Click("lang.ru");
  f.Frames(1);  // the service tells its listeners at the start of the next frame
  EXPECT_EQ(Localization::language(), Localization::kRussian);
  // The two keys number the languages differently: Russian is 2 under "language" and 30 under
  // "GameLanguage", English is 1 and 10.
  EXPECT_EQ(f.store.GetInt("language", 0), 2);
  EXPECT_EQ(f.store.GetInt("GameLanguage", 0), 30);
  EXPECT_EQ(f.TextOf("menu.new.1"), "Новая игра");
  EXPECT_EQ(f.TextOf("menu.maxDays"), "Рекорд, дней: 0");
  EXPECT_EQ(f.TextOf("settings.close"), "Закрыть");
  f.Click("lang.en");
  f.Frames(1);
  EXPECT_EQ(f.store.GetInt("language", 0), 1);
  EXPECT_EQ(f.store.GetInt("GameLanguage", 0), 10);
  EXPECT_EQ(f.TextOf("menu.new.1"), "New game");
}

TEST(MenuLanguage, TheChoiceSurvivesARestart) {
  MenuFixture f({{"isFirstTime", 1}});
  f.Click("settings.open");
  f.Click("lang.ru");
  f.Frames(1);
  f.Relaunch();
  // A relaunch begins in English, so Russian here can only have come from the store.
  EXPECT_EQ(Localization::language(), Localization::kRussian);
  EXPECT_EQ(f.TextOf("menu.new.1"), "Новая игра");
}

// A 0 is not written to the store, so these cases cannot express a stored 0.
struct StoredLanguage {
  int language;      // "language"; 0 for absent
  int gameLanguage;  // "GameLanguage"; 0 for absent
  int expected;
};

class StartLanguage : public ::testing::TestWithParam<StoredLanguage> {};

TEST_P(StartLanguage, TheMenusOwnChoiceWinsThenThePlatformNumber) {
  const StoredLanguage c = GetParam();
  MenuFixture::Stored stored;
  if (c.language != 0) stored.push_back({"language", c.language});
  if (c.gameLanguage != 0) stored.push_back({"GameLanguage", c.gameLanguage});
  MenuFixture f(stored);
  EXPECT_EQ(Localization::language(), c.expected);
}

// In {1, 30} the keys disagree, English against Russian, and "language" wins. With "language"
// absent, 30 selects Russian, while -5 and 42 both end in English.
INSTANTIATE_TEST_SUITE_P(Keys, StartLanguage,
                         ::testing::Values(StoredLanguage{0, 0, Localization::kEnglish},
                                           StoredLanguage{0, 30, Localization::kRussian},
                                           StoredLanguage{2, 0, Localization::kRussian},
                                           StoredLanguage{1, 30, Localization::kEnglish},
                                           StoredLanguage{0, -5, Localization::kEnglish},
                                           StoredLanguage{0, 42, Localization::kEnglish}));

// The flag keeps a missing key apart from a stored 0, which is a number of its own here.
struct SavedNumber {
  bool present;
  int stored;
  int expected;
};

class SavedLanguage : public ::testing::TestWithParam<SavedNumber> {};

TEST_P(SavedLanguage, MissingOrNegativeMeansNoChoice) {
  const SavedNumber c = GetParam();
  MenuFixture f;
  // Written after the launch, so the expected result depends on GetSavedLanguage reading the store
  // when it is called.
  if (c.present) f.store.SetInt("GameLanguage", c.stored);
  EXPECT_EQ(LocalizationPrefs::instance->GetSavedLanguage(), c.expected);
}

// 42 is the answer for no choice: a missing key, -5 and -1 all give it. From 0 upwards the stored
// number comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Numbers, SavedLanguage,
                         ::testing::Values(SavedNumber{false, 0, 42}, SavedNumber{true, -5, 42}, SavedNumber{true, -1, 42},
                                           SavedNumber{true, 0, 0}, SavedNumber{true, 10, 10},
                                           SavedNumber{true, 30, 30}));

TEST(MenuLanguage, AStoredLanguageIsAppliedBeforeTheMenuIsFirstDrawn) {
  MenuFixture f({{"GameLanguage", 30}});
  // The texts were written in Russian when the scene was made, not one frame later.
  EXPECT_EQ(f.TextOf("privacy.accept"), "Принять");
}

}  // namespace
}  // namespace nk
