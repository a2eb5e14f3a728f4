// A producer's yields: the first one about 2 s after placement, then one per cycle by day,
// a tenth of the cycle under fast-forward, nothing at night or paused.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "buildings/ProduceCurrency.h"
#include "buildings/ResourceAnim.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"

namespace nk::testing {
namespace {

class Producer : public ::testing::Test {
 protected:
  Producer() : f(1) {
    const auto spots = f.spots();
    f.Build(BuildingType::CASTLE, spots.castle);
    f.Frames(1);
    f.Build(BuildingType::LUMBER, spots.mill);
    mill = f.placed(1);
    producer = mill->GetComponent<ProduceCurrency>();
    clock = DayNightManager::_instance;
  }
  // Frames until the wood stock changes; the seconds it took (0 when it did not within `limit`).
  float SecondsToNextYield(float limit = 10.0f) {
    const int start = f.ledger().woods;
    for (int frame = 1; frame <= static_cast<int>(limit * 60.0f); ++frame) {
      f.Frames(1);
      if (f.ledger().woods != start) return static_cast<float>(frame) / 60.0f;
    }
    return 0.0f;
  }
  StageFixture f;
  Building* mill = nullptr;
  ProduceCurrency* producer = nullptr;
  DayNightManager* clock = nullptr;
};

TEST_F(Producer, FirstYieldAfterAboutTwoSecondsThenEveryCycle) {
  EXPECT_TRUE(producer->enabled());
  EXPECT_NEAR(SecondsToNextYield(), 2.0f, 0.05f);
  const int wood = f.ledger().woods;
  EXPECT_NEAR(SecondsToNextYield(), 5.0f, 0.05f);
  EXPECT_EQ(f.ledger().woods, wood + 5);
}

TEST_F(Producer, FastForwardYieldsEveryTenthOfTheCycle) {
  SecondsToNextYield();
  clock->timeMultiplier = DayNightManager::kFastForward;
  EXPECT_NEAR(SecondsToNextYield(), 0.5f, 0.05f);
  clock->timeMultiplier = 2.0f;
  EXPECT_NEAR(SecondsToNextYield(), 5.0f, 0.05f);
}

TEST_F(Producer, NothingAtNightOrPausedAndTheFirstDaylightFrameYields) {
  SecondsToNextYield();
  f.game().isPaused = true;
  EXPECT_EQ(SecondsToNextYield(8.0f), 0.0f);
  f.game().isPaused = false;
  // A night that stands still: this case is about the producer, not the clock.
  clock->time = 200.0f;
  clock->isNight = true;
  clock->timeMultiplier = 0.0f;
  EXPECT_EQ(SecondsToNextYield(8.0f), 0.0f);
  clock->time = 10.0f;
  clock->isNight = false;
  EXPECT_NEAR(SecondsToNextYield(), 1.0f / 60.0f, 0.001f);
}

TEST_F(Producer, UpgradeChangesTheNextYieldWithoutResettingTheTimer) {
  SecondsToNextYield();
  f.Frames(60);
  const float timer = producer->timer;
  f.ledger().woods = f.ledger().crystals = 1000;
  mill->SetStatsPanel();
  mill->OnClickUpgrade();
  EXPECT_FLOAT_EQ(producer->timer, timer);
  const int wood = f.ledger().woods;
  EXPECT_NEAR(SecondsToNextYield(), 4.0f, 0.05f);
  EXPECT_EQ(f.ledger().woods, wood + 8);
}

TEST_F(Producer, PickupRisesFadesAndRemovesItself) {
  SecondsToNextYield();
  f.Frames(1);
  ResourceAnim* pickup = nullptr;
  for (GameObject* child : mill->transform().children()) {
    if (ResourceAnim* a = child->GetComponent<ResourceAnim>()) pickup = a;
  }
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->text->text, "+5");
  const Ref<GameObject> object(&pickup->gameObject());
  f.Frames(30);
  EXPECT_NEAR(object->transform().localPosition().y, 1.0f, 0.05f);
  EXPECT_NEAR(pickup->text->color.a, 0.5f, 0.05f);
  f.Frames(40);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace nk::testing
