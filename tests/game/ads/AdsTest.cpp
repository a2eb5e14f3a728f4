// Rewarded advertisements: the offers, the rewards, the second chance and what an early close or
// a failed load leaves behind.
#include <gtest/gtest.h>

#include "ads/SimulatedAdService.h"
#include "game/core/CoreFixture.h"

namespace nk {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { MenuManager::stageNumber = 1; }

  SimulatedAdService& service = SimulatedAdService::instance();
  testing::CoreFixture f;

  Button& offer() { return *f.offer->GetComponent<Button>(); }

  // The hero died with the second chance open.
  void HeroDies() {
    f.game().GameOver(true);
    f.Frames(1);
  }
  // The wood advertisement loaded and the player pressed its offer.
  void WatchWood() {
    ASSERT_TRUE(service.ReportLoaded(Ads::kUnitWood));
    f.Frames(1);
    f.ads().OnClickWood();
    f.Frames(1);
    ASSERT_TRUE(service.showing());
  }
};

TEST_F(AdsTest, OnDaySevenTheOffersShowAndPay1050) {
  f.clock().dayNum = 7;
  GameObject& panel = f.scene().CreateObject("Offers");
  panel.SetActive(false);
  f.ads().woodText = &f.scene().CreateObject("w").AddComponent<Text>();
  f.ads().crystalText = &f.scene().CreateObject("c").AddComponent<Text>();
  f.ads().OpenShop(&panel);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(f.ads().woodText->text, "+1.05K");
  EXPECT_EQ(f.ads().crystalText->text, "+1.05K");

  WatchWood();
  EXPECT_TRUE(f.game().dontShoot);  // frozen while it plays
  service.ReportEarned();
  f.Frames(1);
  EXPECT_EQ(f.ledger().woods, 150 + 1050);  // paid at the reward, before any close
  service.ReportClosed();
  f.Frames(1);
  EXPECT_EQ(f.ledger().woods, 150 + 1050);
  EXPECT_FALSE(f.game().dontShoot);
  EXPECT_FALSE(f.ads().drawWood);  // a fresh wood advertisement is on its way
  EXPECT_TRUE(service.ReportLoaded(Ads::kUnitWood));
}

TEST_F(AdsTest, AWoodRewardReportedAfterTheClosePaysAllTheSame) {
  WatchWood();
  service.ReportClosed();
  f.Frames(2);
  service.ReportEarned();
  f.Frames(1);
  EXPECT_EQ(f.ledger().woods, 150 + 150);
}

TEST_F(AdsTest, AnEarlyClosePaysNothing) {
  WatchWood();
  service.ReportClosed();
  f.Frames(2);
  EXPECT_EQ(f.ledger().woods, 150);
  EXPECT_EQ(f.ledger().crystals, 150);
  EXPECT_FALSE(f.game().dontShoot);
}

TEST_F(AdsTest, EarnedAndClosedInEitherOrderReviveTheHeroOnceBothArrived) {
  for (const bool earnedFirst : {true, false}) {
    SCOPED_TRACE(earnedFirst ? "earned, then closed" : "closed, then earned");
    testing::CoreFixture g;
    ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
    g.Frames(1);
    g.game().GameOver(true);
    g.game().StartAd();
    g.Frames(1);
    ASSERT_TRUE(g.game().dontShoot);
    if (earnedFirst) service.ReportEarned(); else service.ReportClosed();
    g.Frames(2);
    EXPECT_TRUE(g.game().isGameOver);  // one of the two is not enough
    if (earnedFirst) service.ReportClosed(); else service.ReportEarned();
    g.Frames(1);  // the answer arrives at the frame's start; its frame step grants it
    EXPECT_FALSE(g.game().isGameOver);
    EXPECT_TRUE(g.game().usedSecondChance);
    EXPECT_FALSE(g.gameOverWindow->activeSelf());
  }
}

TEST_F(AdsTest, ClosingTheSecondChanceEarlyEndsTheOfferInsteadOfLeavingItDead) {
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
  f.Frames(1);
  HeroDies();
  ASSERT_TRUE(offer().interactable);
  f.game().StartAd();
  f.Frames(1);
  service.ReportClosed();
  f.Frames(3);
  EXPECT_TRUE(f.game().isGameOver);
  EXPECT_FALSE(f.game().usedSecondChance);
  EXPECT_FALSE(f.offer->activeSelf());
  EXPECT_TRUE(f.gameOverWindow->activeSelf());
}

TEST_F(AdsTest, TheSecondChanceOfferIsUsableOnlyOnceItsAdvertisementAnswered) {
  HeroDies();
  EXPECT_FALSE(offer().interactable);  // still loading: a press would do nothing
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
  f.Frames(2);
  EXPECT_TRUE(offer().interactable);
}

TEST_F(AdsTest, AFailedSecondChanceLoadRevivesWhenAskedForOrAtOnceIfAlreadyAsked) {
  for (const bool failBeforeDeath : {true, false}) {
    SCOPED_TRACE(failBeforeDeath ? "failed before the hero died" : "failed while asked for");
    testing::CoreFixture g;
    if (failBeforeDeath) {
      ASSERT_TRUE(service.ReportFailedToLoad(Ads::kUnitAgain, "No fill"));
      g.Frames(1);
    }
    g.game().GameOver(true);
    g.Frames(1);
    EXPECT_TRUE(g.game().isGameOver);
    g.game().StartAd();
    if (!failBeforeDeath) {
      ASSERT_TRUE(service.ReportFailedToLoad(Ads::kUnitAgain, "No fill"));
      g.Frames(1);
    }
    EXPECT_FALSE(g.game().isGameOver);
    EXPECT_TRUE(g.game().usedSecondChance);
  }
}

TEST_F(AdsTest, AFailedWoodLoadNeverGrantsTheSecondChance) {
  HeroDies();
  f.game().StartAd();  // nothing loaded yet: the second chance is asked for and waits
  ASSERT_TRUE(service.ReportFailedToLoad(Ads::kUnitWood, "No fill"));
  f.Frames(2);
  EXPECT_TRUE(f.game().isGameOver);
  EXPECT_FALSE(f.game().usedSecondChance);
}

TEST_F(AdsTest, ALoadedSecondChanceNeverReturnsTheOfferAfterTheCastleFell) {
  ASSERT_TRUE(service.ReportLoaded(Ads::kUnitAgain));
  f.Frames(1);
  ASSERT_TRUE(f.offer->activeSelf());
  f.game().GameOver(false);
  f.Frames(3);
  EXPECT_FALSE(f.offer->activeSelf());
}

TEST_F(AdsTest, AnOfferWithoutAnAdvertisementChangesNothingAndAFailedOneIsAskedForAgainOnOpening) {
  f.ads().OnClickWood();
  f.Frames(1);
  EXPECT_FALSE(service.showing());
  EXPECT_FALSE(f.ads().drawWood);
  ASSERT_TRUE(service.ReportFailedToLoad(Ads::kUnitWood, "No fill"));
  f.Frames(1);
  EXPECT_FALSE(service.ReportLoaded(Ads::kUnitWood));  // nothing is loading any more
  f.ads().OpenShop(nullptr);
  EXPECT_TRUE(service.ReportLoaded(Ads::kUnitWood));
  f.Frames(1);
  EXPECT_TRUE(f.ads().drawWood);
}

}  // namespace
}  // namespace nk
