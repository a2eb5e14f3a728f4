// The level tables, the build bar's price steps and what SetStats applies.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "buildings/BallistaBuilding.h"
#include "buildings/CannonBuilding.h"
#include "buildings/CrystalBuilding.h"
#include "buildings/LumberBuilding.h"
#include "buildings/ProduceCurrency.h"
#include "buildings/SpawnBuilding.h"
#include "buildings/StatPanel.h"
#include "buildings/WizardTowerBuilding.h"
#include "platform/Text.h"

namespace nk::testing {
namespace {

// Reads the static level tables through function pointers, so one loop can check each building
// kind, then works on live objects. The later tests open a StageFixture and take their button or
// building template from its scene, because price steps and SetStats also write panel texts.
// Fields ending in 1 and 7 hold the first and last level, and those ending in Other hold what a
// level outside that range gets.
struct TableCase {
  const char* kind;
  MixedPrice (*price)(int32_t);
  int32_t (*hp)(int32_t);
  int32_t (*figure)(int32_t);
  MixedPrice price1, price7;
  int32_t hp1, hp7, hpOther, figure1, figure7, figureOther;
};

// The fallback is not simply the last level: a mill yields 60 at level 7 but 80 outside the table,
// while its health is 350 in both.
const TableCase kTables[] = {
    {"lumber", &LumberBuilding::GetPrice, &LumberBuilding::GetHp, &LumberBuilding::GetProductionAmount, {20, 100},
     {1500, 5000}, 80, 350, 350, 5, 60, 80},
    {"crystal", &CrystalBuilding::GetPrice, &CrystalBuilding::GetHp, &CrystalBuilding::GetProductionAmount, {100, 20},
     {5000, 1500}, 100, 400, 400, 5, 60, 80},
    {"ballista", &BallistaBuilding::GetPrice, &BallistaBuilding::GetHp, &BallistaBuilding::GetDamage, {200, 100},
     {1800, 900}, 75, 450, 450, 12, 86, 86},
    {"cannon", &CannonBuilding::GetPrice, &CannonBuilding::GetHp, &CannonBuilding::GetDamage, {200, 200},
     {3200, 3200}, 100, 600, 600, 18, 110, 110},
    {"wizard", &WizardTowerBuilding::GetPrice, &WizardTowerBuilding::GetHp, &WizardTowerBuilding::GetDamage, {50, 300},
     {1200, 3500}, 70, 380, 380, 9, 78, 78},
    {"barracks", &SpawnBuilding::GetPrice, &SpawnBuilding::GetHp, &SpawnBuilding::GetSoldierDamage, {500, 500},
     {4000, 4000}, 200, 900, 900, 2, 58, 58},
};

TEST(LevelTables, EveryTableAnswersItsEndsAndTheFallbackColumn) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.kind);
    EXPECT_EQ(t.price(1), t.price1);
    EXPECT_EQ(t.price(7), t.price7);
    EXPECT_EQ(t.hp(1), t.hp1);
    EXPECT_EQ(t.hp(7), t.hp7);
    EXPECT_EQ(t.figure(1), t.figure1);
    EXPECT_EQ(t.figure(7), t.figure7);
    for (int32_t other : {0, -3, 8, 9}) {
      EXPECT_EQ(t.price(other), (MixedPrice{0, 0})) << other;
      EXPECT_EQ(t.hp(other), t.hpOther) << other;
      EXPECT_EQ(t.figure(other), t.figureOther) << other;
    }
  }
  EXPECT_EQ(BallistaBuilding::GetPrice(2), (MixedPrice{300, 150}));
  EXPECT_EQ(LumberBuilding::GetHp(3), 150);
}

TEST(BuildPrice, GrowsAndFallsInSinglePrecisionWithTruncation) {
  StageFixture f(1);
  BuildingButton& b = f.button(BuildingType::LUMBER);
  struct Step {
    bool grow;
    int32_t expected;
  };
  b.woodPrice = 100;
  b.crystalPrice = 1;
  // Each step starts from the already truncated price, so the losses add up. The figures fit a
  // factor of 1.12: 140 grows to 156.8, kept as 156, and 156 / 1.12 = 139.28 falls to 139. Four
  // steps up and four down end at 98, not 100.
  for (const Step& s : {Step{true, 112}, {true, 125}, {true, 140}, {true, 156}, {false, 139}, {false, 124},
                        {false, 110}, {false, 98}}) {
    s.grow ? b.IncreasePrice() : b.DecreasePrice();
    EXPECT_EQ(b.woodPrice, s.expected);
  }
  EXPECT_EQ(b.woodPriceText->text, "98");
  // The falling steps above also lowered the crystal price, so it is set again. At 1 a rise is cut
  // back to 1, but a fall gives 0, and a rise from 0 stays there.
  b.crystalPrice = 1;
  b.IncreasePrice();
  EXPECT_EQ(b.crystalPrice, 1);
  b.DecreasePrice();
  EXPECT_EQ(b.crystalPrice, 0);
  b.IncreasePrice();
  EXPECT_EQ(b.crystalPrice, 0);
}

Building& Copy(StageFixture& f, BuildingType type) {
  return *f.scene().Instantiate(*f.button(type).buildingTemplate)->GetComponent<Building>();
}

TEST(SetStats, LevelThreeMillTakesItsLevelValuesAndShowsTheNext) {
  StageFixture f(1);
  Building& mill = Copy(f, BuildingType::LUMBER);
  mill.level = 3;
  mill.SetStats();
  EXPECT_EQ(mill.GetComponent<ProduceCurrency>()->productionAmount, 15);
  EXPECT_EQ(mill.health, 150.0f);
  EXPECT_EQ(mill.maxHealth, 150.0f);
  const StatPanel& panel = *mill.statPanel;
  EXPECT_EQ(panel.stat1Current->text, "150");
  EXPECT_EQ(panel.stat1Next->text, "200");
  EXPECT_EQ(panel.stat2Current->text, "15");
  EXPECT_EQ(panel.stat2Next->text, "25");
  // Level 9 is past the table, so the fallback figures apply and the panel hides the next value
  // and the upgrade price.
  mill.level = 9;
  mill.SetStats();
  EXPECT_EQ(mill.GetComponent<ProduceCurrency>()->productionAmount, 80);
  EXPECT_EQ(mill.health, 350.0f);
  EXPECT_FALSE(panel.stat1Next->gameObject().activeSelf());
  EXPECT_FALSE(panel.crystalUpgradePriceText->gameObject().parent()->activeSelf());
}

TEST(SetStats, CastleKeepsItsHealthAndOnlyRewritesItsRow) {
  StageFixture f(1);
  Building& castle = Copy(f, BuildingType::CASTLE);
  // Unlike the mill, whose health SetStats overwrites from its table, a damaged castle must not be
  // healed by a refresh.
  castle.health = 87.5f;
  castle.SetStats();
  EXPECT_EQ(castle.health, 87.5f);
  EXPECT_EQ(castle.maxHealth, 2000.0f);
  EXPECT_EQ(castle.statPanel->stat1Current->text, "87.5");
  EXPECT_FALSE(castle.GetUpgradePrice().has_value());
  EXPECT_FALSE(castle.statPanel->HasUpgradePrice());
}

}  // namespace
}  // namespace nk::testing
