/*
 * Plays rewarded advertisements through the simulated service and checks what the game does with
 * the outcome. A case reports a load, an early close, an earned reward or a failure to the
 * service, then runs frames, because the result reaches the game state in a later frame.
 * Second-chance cases first bring the game to its game over state, while the wood case pays into
 * the ledger.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "ads/SimulatedAdService.h"

namespace nk {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { MenuManager::stageNumber = 1; }
  // The stage number is static and would otherwise carry over into the next test.
  void TearDown() override { MenuManager::stageNumber = 0; }

  SimulatedAdService& service = SimulatedAdService::instance();
  testing::CoreFixture f;

  // The hero died with the second chance open and the player asked for the advertisement.
  void AskForSecondChance() {
    f.game().GameOver(true);
    f.game().StartAd();
  }
};

TEST_F(AdsTest, EarnedAndClosedGrantTheSecondChanceInTheNextFrame) {
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
  f.Frames(1);
  AskForSecondChance();
  ASSERT_TRUE(service.showing());
  f.Frames(1);  // opening freezes the battle
  EXPECT_TRUE(f.game().dontShoot);
  service.ReportClosed();
  f.Frames(2);
  EXPECT_TRUE(f.game().isGameOver);  // closed early: no reward yet
  EXPECT_FALSE(f.game().usedSecondChance);
  // The flag is set directly, after the close has been handled, so the revival can only come from
  // the reward and not from the closing.
  f.ads().rewardEarned = true;
  f.Frames(1);
  EXPECT_FALSE(f.game().isGameOver);
  EXPECT_TRUE(f.game().usedSecondChance);
  EXPECT_FALSE(f.gameOverWindow->activeSelf());
}

TEST_F(AdsTest, ALoadedSecondChanceNeverReturnsTheOfferAfterTheCastleFell) {
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
  f.Frames(1);
  ASSERT_TRUE(f.game().getAd()->activeSelf());
  f.game().GameOver(false);
  // A few frames with the advertisement still loaded give the per-frame code the chance to switch
  // the offer on again, which it must not do.
  f.Frames(3);
  EXPECT_FALSE(f.game().getAd()->activeSelf());
}

TEST_F(AdsTest, AFailedSecondChanceAdvertisementRevivesAtOnce) {
  // Nothing has been loaded at this point, so the request is still open when the failure arrives.
  AskForSecondChance();
  ASSERT_TRUE(service.ReportFailedToLoad(Ads::kUnitAgain, "No fill"));
  f.Frames(1);
  EXPECT_FALSE(f.game().isGameOver);
  EXPECT_TRUE(f.game().usedSecondChance);
}

TEST_F(AdsTest, AWatchedWoodAdvertisementPays150PerDay) {
  f.clock().dayNum = 7;
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitWood));
  f.Frames(1);
  f.ads().OnClickWood();
  f.Frames(1);
  service.ReportEarned();
  service.ReportClosed();
  f.Frames(1);
  // The run starts with 150 wood and day 7 pays 7 * 150 = 1050.
  EXPECT_EQ(f.ledger().woods, 150 + 1050);
  EXPECT_FALSE(f.game().dontShoot);
  EXPECT_FALSE(f.ads().drawWood);  // a fresh wood advertisement is on its way
  EXPECT_TRUE(service.ReportLoaded(Ads::kUnitWood));
}

}  // namespace
}  // namespace nk
