// A placed building's life: upgrades and their refusals, hits, the castle's fall, demolition,
// the daybreak repair and the save line.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "buildings/FloatText.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/StatPanel.h"
#include "core/MessageHandler.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/Upgrades.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace nk::testing {
namespace {

// Starts each test with a castle and a mill standing, built in that order: placed(0) is the
// castle, placed(1) the mill, and a building added by a test becomes placed(2).
class Placed : public ::testing::Test {
 protected:
  Placed() : f(1) {
    const auto spots = f.spots();
    f.Build(BuildingType::CASTLE, spots.castle);
    f.Frames(1);
    f.Build(BuildingType::LUMBER, spots.mill);
    // Discards whatever the two builds showed, so a test reads only the messages it causes itself.
    MessageHandler::_instance->TakeShown();
  }
  Building& castle() { return *f.placed(0); }
  Building& mill() { return *f.placed(1); }
  // Taking the messages also clears them, so each call returns just those shown since the one
  // before.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : MessageHandler::_instance->TakeShown()) texts.push_back(m.text);
    return texts;
  }
  StageFixture f;
};

TEST_F(Placed, TapOnATileOpensThePanelWithTheUpgradePriceAndUpgradeRepairsAtTheNextLevel) {
  f.Tap(f.spots().mill + Vec2{0.5f, 0.5f});
  const StatPanel& panel = *mill().statPanel;
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  EXPECT_EQ(panel.woodUpgradePriceText->text, "20");
  EXPECT_EQ(panel.crystalUpgradePriceText->text, "100");
  // The funds match the price exactly: equality must be enough, and both balances must end at
  // zero.
  f.ledger().woods = 20;
  f.ledger().crystals = 100;
  // Hit before the upgrade, health is 80 - 30 = 50. The 110 expected afterwards therefore shows a
  // refill to the new level's full health, not an amount added to the old value.
  mill().TakeDamage(30.0f);
  ASSERT_TRUE(f.Click("panel.upgrade"));
  EXPECT_EQ(mill().level, 2);
  EXPECT_EQ(mill().health, 110.0f);
  EXPECT_EQ(f.ledger().woods, 0);
  EXPECT_EQ(f.ledger().crystals, 0);
  // levelObjects counts from zero, so level 2 shows entry 1 and entry 0 is hidden.
  EXPECT_TRUE(mill().levelObjects[1]->activeSelf());
  EXPECT_FALSE(mill().levelObjects[0]->activeSelf());
  EXPECT_FALSE(mill().healthBar->gameObject().parent()->activeSelf());
  EXPECT_EQ(panel.woodUpgradePriceText->text, "60");
  // The wood is spent, so the next price of 60 cannot be met and turns red.
  EXPECT_EQ(panel.woodUpgradePriceText->color, Color::Red());
}

TEST_F(Placed, BallistaFromTwoToThreePaysTheLevelTwoPrice) {
  f.ledger().woods = f.ledger().crystals = 1000;
  f.Build(BuildingType::BALLISTA_TOWER, f.spots().bare);
  Building& tower = *f.placed(2);
  // The level is set by hand and the stats and panel refreshed to match, which costs nothing. The
  // funds are read only after that, so the 300 and 150 below are the price of going from 2 to 3
  // alone.
  tower.level = 2;
  tower.SetStats();
  tower.SetStatsPanel();
  const int wood = f.ledger().woods, crystal = f.ledger().crystals;
  tower.OnClickUpgrade();
  EXPECT_EQ(f.ledger().woods, wood - 300);
  EXPECT_EQ(f.ledger().crystals, crystal - 150);
  EXPECT_EQ(tower.level, 3);
  EXPECT_EQ(tower.health, 150.0f);
  EXPECT_EQ(tower.GetComponent<ShooterBuilding>()->damage, 30);
}

TEST_F(Placed, UpgradeRefusalsComeFundsFirstThenNightAndNothingAtTheLastLevel) {
  mill().SetStatsPanel();
  DayNightManager::_instance->isNight = true;
  // Both reasons to refuse now hold, no wood and night, yet only the one about funds may be shown.
  f.ledger().woods = 0;
  mill().OnClickUpgrade();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough currency"});
  f.ledger().woods = f.ledger().crystals = 1000;
  mill().OnClickUpgrade();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot upgrade at night"});
  EXPECT_EQ(mill().level, 1);
  EXPECT_EQ(f.ledger().woods, 1000);
  // It is still night, so the empty list shows that the last level is checked before the night is;
  // otherwise the night message would appear again.
  mill().level = 7;
  mill().OnClickUpgrade();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(mill().level, 7);
}

TEST_F(Placed, HitToExactlyZeroDestroysAndDemolitionLowersThePriceWithoutRefund) {
  // A copy taken before the hit, because the building's own list cannot be relied on once it is
  // destroyed. The castle's fall below needs the same.
  const std::vector<Ref<Tile>> tiles = mill().tilesOccupied;
  mill().TakeDamage(30.0f);
  EXPECT_TRUE(mill().healthBar->gameObject().parent()->activeSelf());
  EXPECT_FLOAT_EQ(mill().healthBar->fillAmount(), 50.0f / 80.0f);
  const int wood = f.ledger().woods;
  // 80 - 30 leaves 50, so this hit lands on exactly zero, which must count as destroyed.
  mill().TakeDamage(50.0f);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
  // Building the mill had raised the price from 50 to 56; losing it brings the price back down,
  // while the wood already paid stays spent.
  EXPECT_EQ(f.button(BuildingType::LUMBER).woodPrice, 50);
  EXPECT_EQ(f.ledger().woods, wood);
  for (const Ref<Tile>& t : tiles) EXPECT_EQ(t->spec, TileSpecific::NONE);
  f.Frames(1);
  // The freed cells take a new mill at once.
  f.Build(BuildingType::LUMBER, f.spots().mill);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 2u);
}

TEST_F(Placed, DemolishAsksForConfirmation) {
  f.Tap(f.spots().mill + Vec2{-0.5f, 0.5f});
  ASSERT_TRUE(f.Click("panel.demolish"));
  ASSERT_TRUE(f.Click("panel.cancel"));
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 2u);
  // The panel is not tapped open again: cancelling must leave it usable for a second try.
  ASSERT_TRUE(f.Click("panel.demolish"));
  ASSERT_TRUE(f.Click("panel.confirm"));
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
  EXPECT_FALSE(f.game().isGameOver);
}

TEST_F(Placed, CastleFallEndsTheRunAndFreesItsTiles) {
  const std::vector<Ref<Tile>> tiles = castle().tilesOccupied;
  castle().TakeDamage(castle().health);
  EXPECT_TRUE(f.game().isGameOver);
  // Without this check an empty list would let the loop below pass without looking at a single
  // tile.
  ASSERT_EQ(tiles.size(), 9u);
  for (const Ref<Tile>& t : tiles) EXPECT_EQ(t->spec, TileSpecific::NONE);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
}

// Heal adds bonus percent of the missing health: at 40 of 200 with a bonus of 25, the gap is 160,
// a quarter of it is 40, and the result is 80. A bonus of 150 on a gap of 100 would reach 250 and
// is held at the maximum of 200.
TEST_F(Placed, HealClosesTheBonusShareOfTheGap) {
  struct Case {
    int32_t bonus;
    float maxHealth, before, after;
  };
  for (const Case& c : {Case{25, 200, 40, 80}, Case{0, 200, 40, 40}, Case{25, 200, 200, 200}, Case{150, 200, 100, 200}}) {
    Upgrades::_instance->buildingHeal.bonus = c.bonus;
    mill().maxHealth = c.maxHealth;
    mill().health = c.before;
    mill().Heal();
    EXPECT_FLOAT_EQ(mill().health, c.after) << c.bonus << " " << c.before;
  }
}

// The line holds kind, level, health and position, each followed by a bar, the last one included.
// FloatText keeps seven significant digits, drops trailing zeros and turns to an exponent for
// large values, as 12345678 shows.
TEST_F(Placed, SaveWritesTheLineToTheStore) {
  mill().health = 62.5f;
  mill().Save("BUILDING1");
  const Vec2 p = mill().transform().position();
  EXPECT_EQ(f.store().GetString("BUILDING1", ""),
            "LUMBER|1|62.5|" + FloatText(p.x) + "|" + FloatText(p.y) + "|");
  EXPECT_EQ(FloatText(-3.5f), "-3.5");
  EXPECT_EQ(FloatText(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(FloatText(350.0f), "350");
  EXPECT_EQ(FloatText(12345678.0f), "1.234568e+07");
}

}  // namespace
}  // namespace nk::testing
