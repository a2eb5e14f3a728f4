/*
 * Drives the clock through day and night and checks its speed, its limits and what changes at each
 * crossing. The clock runs from 0, with night above 180 and a new day at 360, and moves only while
 * a castle stands and the game is neither paused nor over. Cases either let real frames pass or
 * set the time just before a limit and run one frame, as the change itself happens inside a frame.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/Time.h"

namespace nk {
namespace {

class DayNightTest : public ::testing::Test {
 protected:
  // A returning player: the tutorial is done and does not hold the clock.
  testing::CoreFixture f{[](MemoryStore& store) { store.SetInt("TUTORIAL", 1); }};

  // Sets only the flag that the clock waits for; no building is created.
  void PlaceCastle() { f.game().isCastlePlaced = true; }
};

TEST_F(DayNightTest, NoTimePassesBeforeTheCastleStands) {
  f.Seconds(30.0f);
  EXPECT_FLOAT_EQ(f.clock().time, 0.0f);
  EXPECT_EQ(f.clock().dayNum, 1);
  EXPECT_EQ(f.day->text, "DAY 1");
}

TEST_F(DayNightTest, ADayLasts180SecondsAndANight150) {
  PlaceCastle();
  // The night covers 180 units in 150 seconds, which is 1.2 units a second or twice the multiplier
  // of 0.6. The checks sit just before and just after each limit to leave room for the frame
  // length.
  f.Seconds(179.9f);
  EXPECT_FALSE(f.clock().isNight);
  f.Seconds(0.2f);
  EXPECT_TRUE(f.clock().isNight);
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 0.6f);
  f.Seconds(149.8f);
  EXPECT_TRUE(f.clock().isNight);
  f.Seconds(0.3f);
  EXPECT_FALSE(f.clock().isNight);
  EXPECT_EQ(f.clock().dayNum, 2);
  EXPECT_EQ(f.day->text, "DAY 2");
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 1.0f);
}

TEST_F(DayNightTest, TheRestOfAClearedNightRunsAt40UnitsASecond) {
  PlaceCastle();
  f.clock().time = 180.5f;
  f.Frames(1);
  ASSERT_TRUE(f.clock().isNight);
  f.clock().time = 270.0f;  // 90 units left
  // Set after nightfall, because nightfall itself puts the multiplier at 0.6. At 40 units a second
  // the 90 units take 2.25 seconds, between the 2.2 and 2.3 checked below.
  f.clock().timeMultiplier = 20.0f;
  f.Seconds(2.2f);
  EXPECT_TRUE(f.clock().isNight);
  f.Seconds(0.1f);
  EXPECT_FALSE(f.clock().isNight);
}

TEST_F(DayNightTest, NightfallHidesTheBuildBarStopsFastForwardAndRaisesTheEvent) {
  PlaceCastle();
  int changes = 0;
  f.clock().OnDayNightChange.Add([&changes] { ++changes; });
  f.clock().time = 180.0f;
  f.Frames(1, 0.0f);
  EXPECT_FALSE(f.clock().isNight);  // exactly 180 is neither
  f.Frames(1);
  EXPECT_TRUE(f.clock().isNight);
  EXPECT_FALSE(f.buildBar->activeSelf());
  EXPECT_FALSE(f.speed->interactable);
  EXPECT_EQ(changes, 1);
  // One night frame adds 1.2 / 60 = 0.02, enough to carry the clock past 360.
  f.clock().time = 359.99f;
  f.Frames(1);
  EXPECT_FALSE(f.clock().isNight);
  EXPECT_TRUE(f.buildBar->activeSelf());
  EXPECT_TRUE(f.speed->interactable);
  EXPECT_EQ(changes, 2);
}

TEST_F(DayNightTest, NightfallRecordsTheBestDay) {
  const struct {
    int stored;
    int day;
    int expected;
  } cases[] = {{-1, 1, 1}, {30, 12, 30}, {5, 9, 9}};
  for (const auto& c : cases) {
    testing::CoreFixture g([&c](MemoryStore& store) {
      if (c.stored >= 0) store.SetInt("MAX_DAYS", c.stored);
    });
    g.game().isCastlePlaced = true;
    g.clock().dayNum = c.day;
    g.clock().time = 180.5f;
    g.Frames(1);
    EXPECT_EQ(g.store().GetInt("MAX_DAYS", 0), c.expected) << c.stored << " " << c.day;
  }
}

TEST_F(DayNightTest, FastForwardTogglesByDayOnlyAndDaybreakResetsIt) {
  PlaceCastle();
  f.clock().FastenTimeSpeed();
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 20.0f);
  f.clock().FastenTimeSpeed();
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 1.0f);
  f.clock().time = 181.0f;
  f.Frames(1);
  // By night the call changes nothing, so the multiplier keeps its night value.
  f.clock().FastenTimeSpeed();
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 0.6f);
}

TEST_F(DayNightTest, DuskAndDawnDriveTheFog) {
  PlaceCastle();
  f.clock().time = 170.0f;
  // Frames of zero length keep the clock on the chosen time, so the fog can be compared with a
  // narrow tolerance.
  f.Frames(1, 0.0f);
  EXPECT_NEAR(f.fog->color.a, 0.5f, 1e-4f);
  f.clock().time = 345.0f;
  f.Frames(1, 0.0f);
  EXPECT_NEAR(f.fog->color.a, 0.5f, 1e-4f);
}

TEST_F(DayNightTest, TheClockStandsStillWhilePausedOrOver) {
  PlaceCastle();
  f.game().PauseMenu();
  Time::SetTimeScale(1.0f);  // only the flag holds it here
  f.Seconds(5.0f);
  EXPECT_FLOAT_EQ(f.clock().time, 0.0f);
  f.game().isPaused = false;
  f.game().isGameOver = true;
  f.Seconds(5.0f);
  EXPECT_FLOAT_EQ(f.clock().time, 0.0f);
}

TEST_F(DayNightTest, ARestoredDayUsesTheOtherWording) {
  f.clock().dayNum = 7;
  // SetText writes "Day 7", whereas the start of a run and a day change write "DAY" in capitals.
  f.clock().SetText();
  EXPECT_EQ(f.day->text, "Day 7");
}

}  // namespace
}  // namespace nk
