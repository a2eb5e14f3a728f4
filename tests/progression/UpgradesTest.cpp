// The permanent upgrades in the stage as the player meets them: the prices, bonuses and texts of
// each line by level, the buying rules, and the window the great hall opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MessageHandler.h"
#include "game/build/StageFixture.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/Upgrades.h"

namespace nk {
namespace {

using testing::StageFixture;

Upgrades& Window() { return *Upgrades::_instance; }

// Bonus and text are listed apart because they can differ: playerDmg at level 1 has bonus 2 but
// shows +2.5%.
struct LevelRow {
  int32_t level;
  float price;
  int32_t bonus;
  const char* text;
};

// Each line at a level: its price, bonus and effect text, recomputed by SetAll.
void ExpectLine(UpgradeStuff Upgrades::*line, const std::vector<LevelRow>& rows, const char* name) {
  // The pointer to member lets one helper serve every upgrade; the reference stays on the window's
  // own data, so what SetAll writes shows through it.
  UpgradeStuff& stuff = Window().*line;
  for (const LevelRow& r : rows) {
    // Writing the level skips buying, so rows may jump from 1 to 6; price, bonus and texts are
    // stale until SetAll runs.
    stuff.level = r.level;
    Window().SetAll();
    EXPECT_FLOAT_EQ(stuff.basePrice, r.price) << name << " " << r.level;
    EXPECT_EQ(stuff.bonus, r.bonus) << name << " " << r.level;
    EXPECT_EQ(stuff.currentValueText->text, r.text) << name << " " << r.level;
    EXPECT_EQ(stuff.priceText->text, std::to_string(static_cast<int>(r.price))) << name << " " << r.level;
    EXPECT_EQ(stuff.lvlText->text, std::to_string(r.level) + "/" + std::to_string(stuff.maxLevel)) << name;
    EXPECT_FLOAT_EQ(stuff.pbFiller->fillAmount(), static_cast<float>(r.level) / static_cast<float>(stuff.maxLevel)) << name;
  }
}

TEST(Upgrades, EachLineFollowsItsTables) {
  StageFixture f(1);
  // The price is 10 + 6 * level and the bonus 5 * level, so level 6 costs 46 and gives 30.
  ExpectLine(&Upgrades::atkSpeed, {{0, 10, 0, "+0%"}, {1, 16, 5, "+5%"}, {6, 46, 30, "+30%"}, {20, 130, 100, "+100%"}},
             "atkSpeed");
  // The bonus is (level + 1) times a factor that starts at 1 and doubles at 5, 15 and 30, so rows
  // sit on both sides of each step: level 14 gives 15 * 2 = 30, level 15 gives 16 * 4 = 64. At 50
  // the factor is 16, giving 51 * 16 = 816. The text ignores the factor and shows 2.5 * level.
  ExpectLine(&Upgrades::playerDmg,
             {{0, 10, 1, "+0%"},     {1, 16, 2, "+2.5%"},   {2, 22, 3, "+5%"},     {3, 28, 4, "+7.5%"},
              {4, 34, 5, "+10%"},    {5, 40, 12, "+12.5%"}, {6, 46, 14, "+15%"},   {14, 94, 30, "+35%"},
              {15, 100, 64, "+37.5%"}, {29, 184, 120, "+72.5%"}, {30, 190, 248, "+75%"}, {50, 310, 816, "+125%"}},
             "playerDmg");
  ExpectLine(&Upgrades::zombieHp, {{0, 50, 0, "-0%"}, {1, 100, 5, "-5%"}, {6, 350, 30, "-30%"}}, "zombieHp");
  // The price is linear, 40 + 30 * level, but the bonus is not: 10 and 12 at levels 1 and 2, only
  // 15 at level 5, then 5 more a level up to 8.
  ExpectLine(&Upgrades::buildingHeal,
             {{0, 40, 5, "+5%"},   {1, 70, 10, "+10%"},  {2, 100, 12, "+12%"}, {5, 190, 15, "+15%"},
              {6, 220, 20, "+20%"}, {7, 250, 25, "+25%"}, {8, 280, 30, "+30%"}},
             "buildingHeal");
  ExpectLine(&Upgrades::slow, {{0, 20, 0, "+0%"}, {1, 70, 3, "+3%"}, {6, 320, 18, "+18%"}}, "slow");
}

TEST(Upgrades, NewRunsStartAtTheLevelsOfTheTemplates) {
  StageFixture f(1);
  for (UpgradeStuff Upgrades::*line : {&Upgrades::atkSpeed, &Upgrades::playerDmg, &Upgrades::zombieHp,
                                        &Upgrades::buildingHeal, &Upgrades::slow}) {
    EXPECT_EQ((Window().*line).level, 0);
  }
  EXPECT_EQ(Window().atkSpeed.maxLevel, 20);
  EXPECT_EQ(Window().playerDmg.maxLevel, 50);
  EXPECT_EQ(Window().zombieHp.maxLevel, 10);
  EXPECT_EQ(Window().buildingHeal.maxLevel, 22);
  EXPECT_EQ(Window().slow.maxLevel, 15);
}

// A stage with a castle and a great hall, its window open.
class UpgradeWindow : public ::testing::Test {
 protected:
  // The castle goes up before the hall, which makes the hall placed(1) for the test that looks it
  // up by index.
  UpgradeWindow() : f(1) {
    f.BuildNear(BuildingType::CASTLE, f.spots().castle);
    f.ledger().AddWood(1000);
    f.ledger().AddCrystal(1000);
    f.BuildNear(BuildingType::GREAT_HALL, kHall);
    Window().OpenUpgradeWindow();
    f.Frames(1);
  }
  // Overwrites the balance instead of adding to it, and does so directly on the ledger, so the
  // collected statistic stays as it was.
  void SetEssence(int32_t n) { f.ledger().essences = n; }
  // True means the control was there to click, not that anything was bought: a refused purchase
  // also returns true.
  bool Buy(const char* line) { return f.Click(std::string("upgrades.") + line); }
  // Reading empties the list of shown messages, so a call with its result dropped clears what came
  // before.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : MessageHandler::_instance->TakeShown()) texts.push_back(m.text);
    return texts;
  }

  static constexpr Vec2 kHall{-4.0f, -4.0f};
  StageFixture f;
};

TEST_F(UpgradeWindow, PurchasesPayTheirPriceAndRaiseTheNext) {
  SetEssence(48);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Buy("playerDmg"));
  EXPECT_EQ(f.ledger().essences, 0);  // 10 + 16 + 22, the last with exactly enough
  EXPECT_EQ(Window().playerDmg.level, 3);
  EXPECT_EQ(Window().playerDmg.bonus, 4);
  EXPECT_FLOAT_EQ(Window().playerDmg.basePrice, 28.0f);
  EXPECT_EQ(f.game().stats.essenceCollected, 0);  // spending is no gain
  SetEssence(10);
  ASSERT_TRUE(Buy("atkSpeed"));
  EXPECT_EQ(Window().atkSpeed.bonus, 5);
  EXPECT_EQ(Window().atkSpeed.currentValueText->text, "+5%");
  EXPECT_EQ(Window().atkSpeed.priceText->text, "16");
}

TEST_F(UpgradeWindow, ThePriceIsTestedBeforeTheTopLevel) {
  // At level 15 slow costs 20 + 50 * 15 = 770, so of the two cases below 10 essence is too little
  // and 1000 is enough.
  Window().slow.level = Window().slow.maxLevel;
  Window().SetAll();
  struct Case {
    int32_t essence;
    bool controlShown;
    const char* toast;
  };
  // Too little essence at the top: the refusal, and the control stays. Enough: the control goes.
  for (const Case& c : {Case{10, true, "Not enough essences"}, Case{1000, false, nullptr}}) {
    SetEssence(c.essence);
    Toasts();
    ASSERT_TRUE(Buy("slow"));
    EXPECT_EQ(f.ledger().essences, c.essence);
    EXPECT_EQ(Window().slow.level, Window().slow.maxLevel);
    // The affordable case removes the control, so it must run last: a further click finds nothing.
    EXPECT_EQ(f.scene().FindPath("PlayerSlowObject/Upgrade") != nullptr, c.controlShown) << c.essence;
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(!toasts.empty() && toasts[0] == "Not enough essences", c.toast != nullptr) << c.essence;
  }
  EXPECT_FALSE(Buy("slow"));  // hidden now
}

TEST_F(UpgradeWindow, OpensFromTheGreatHallAndOnlyWhileOneStands) {
  ASSERT_TRUE(f.Click("upgrades.close"));
  EXPECT_FALSE(Window().upgradeWindow->activeSelf());
  // Drops the cues started so far, so the one found below comes from the tap or the panel click.
  Audio::TakeStarted();
  Building* hall = f.placed(1);
  ASSERT_EQ(hall->type, BuildingType::GREAT_HALL);
  f.Tap(hall->tilesOccupied[0]->transform().position());
  ASSERT_TRUE(f.Click("panel.upgrades"));
  EXPECT_TRUE(Window().upgradeWindow->activeSelf());
  const std::vector<std::string> cues = Audio::TakeStarted();
  EXPECT_NE(std::ranges::find(cues, "GreatHall_build"), cues.end());
  ASSERT_TRUE(f.Click("upgrades.close"));
  hall->DestroyBuilding();
  f.Frames(1);
  Toasts();
  Window().OpenUpgradeWindow();
  EXPECT_FALSE(Window().upgradeWindow->activeSelf());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"You need to build a Great Hall first"});
}

TEST_F(UpgradeWindow, OpeningAgainChangesNoBonus) {
  // Level 8 gives 30, and playerDmg at level 0 gives 1; a bonus added to at each opening, not set
  // afresh, would have grown after three rounds.
  Window().buildingHeal.level = 8;
  Window().SetAll();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(f.Click("upgrades.close"));
    Window().OpenUpgradeWindow();
  }
  EXPECT_EQ(Window().buildingHeal.bonus, 30);
  EXPECT_EQ(Window().playerDmg.bonus, 1);
}

}  // namespace
}  // namespace nk
