// The night's wave: health by wave, the weighted draw, sizes and kinds by day, warnings, the
// stage unlock at night 100, the kill counter and the night-cleared sequence.
#include <gtest/gtest.h>

#include "WaveFixture.h"
#include "core/HandleParts.h"

namespace nk::testing {
namespace {

// The cap of 1000 comes after the multiplier: wave 25 gives 512, which at 2.0 would be 1024 and is
// cut to 1000, while wave 10 stays under it at 2 * 130 = 260.
TEST(EnemySpawnerGetHp, FollowsTheTableInSinglePrecision) {
  const std::vector<std::pair<int, int>> table = {{1, 8},     {2, 18},    {3, 28},    {5, 52},   {7, 80},
                                                  {10, 130},  {15, 232},  {20, 360},  {25, 512}, {30, 690},
                                                  {35, 892},  {36, 935},  {37, 980},  {38, 1000}, {90, 1000}};
  for (const auto& [wave, hp] : table) EXPECT_EQ(EnemySpawner::GetHp(wave, 1.0f), hp) << "wave " << wave;
  EXPECT_EQ(EnemySpawner::GetHp(10, 2.0f), 260);
  EXPECT_EQ(EnemySpawner::GetHp(25, 2.0f), 1000);
  EXPECT_EQ(EnemySpawner::GetHp(1000000, 3.0f), 1000) << "huge waves stay at the cap";
}

// GoogleTest builds a new fixture for each test, so a spawn table rewritten in one test does not
// leak into the next.
struct DrawFixture : ::testing::Test {
  WaveFixture f;
  // Rows missing from the list get chance 0 and start 0. Otherwise the fixture's own 50-wide slots
  // would remain and could win draws.
  void Rows(std::vector<std::pair<int, int>> chanceAndStart) {
    auto& rows = f.spawner().enemyTypes;
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i].chance = i < chanceAndStart.size() ? chanceAndStart[i].first : 0;
      rows[i].start = i < chanceAndStart.size() ? chanceAndStart[i].second : 0;
    }
  }
};

// The same seed gives the same number to the draw and to this test, so each draw is checked
// against the slot its number falls in.
TEST_F(DrawFixture, EachNumberGoesToTheRowWhoseSlotHoldsIt) {
  // Row 0 holds 0..69 and row 1 holds 70..99, so the slots meet without a gap and 70 is the first
  // number that goes to row 1.
  Rows({{70, 0}, {30, 70}});
  int ones = 0;
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Random::Seed(seed);
    const int r = Random::Range(0, 100);
    Random::Seed(seed);
    const int row = f.spawner().GetRandom(2);
    EXPECT_EQ(row, r >= 70 ? 1 : 0) << "number " << r;
    ones += row;
  }
  // A 30 in 100 chance over 300 draws gives about 90 ones. The wide bounds prove that both rows
  // are really drawn, and the fixed seeds make the count repeatable.
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 120);
}

TEST_F(DrawFixture, GapsOverlapsAndEmptyDrawsFallToTheFirstRows) {
  // The chances add up to 60 and the draw stays below that sum, so numbers run 0..59. Row 1's slot
  // at 60..89 is never reached, and the unowned half falls back to row 0.
  Rows({{30, 0}, {30, 60}});  // 30..59 falls in no slot
  for (int i = 0; i < 200; ++i) ASSERT_EQ(f.spawner().GetRandom(2), 0);
  Rows({{0, 0}, {30, 0}});
  for (int i = 0; i < 50; ++i) ASSERT_EQ(f.spawner().GetRandom(2), 1) << "row 0 owns nothing";
  Rows({{60, 0}, {60, 0}});
  for (int i = 0; i < 200; ++i) ASSERT_EQ(f.spawner().GetRandom(2), 0) << "an overlap goes to the lower row";
  // With no rows to draw from, a zero or negative bound answers row 0 instead of failing.
  EXPECT_EQ(f.spawner().GetRandom(0), 0);
  EXPECT_EQ(f.spawner().GetRandom(-3), 0);
  Rows({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}});
  EXPECT_EQ(f.spawner().GetRandom(99), 4) << "a bound past the table reads only the rows it has";
}

// Nightfall of `day`, with the messages shown before it cleared.
void StartNight(WaveFixture& f, int day) {
  // StartWave picks the wave by dayNum, so the day must be set first. The wave is started
  // directly, without running the clock to nightfall.
  f.clock().dayNum = day;
  f.Messages();
  WaveManager::_instance->StartWave();
}

TEST(EnemyWave, SizesAndKindsFollowTheDay) {
  struct Case {
    int day;
    int size;
    std::string kinds;  // the rows a night may release
  };
  const std::vector<Case> cases = {{1, 10, "01"},  {2, 16, "01"},  {3, 19, "012"}, {53, 169, "012"}, {54, 170, "012"},
                                   {61, 170, "012"}, {10, 1, "3"}, {15, 3, "4"},   {20, 2, "3"},     {100, 10, "3"}};
  for (const Case& c : cases) {
    // A new stage per case is needed because the enemy list survives from one wave to the next,
    // and leftovers would spoil the counts and kinds.
    WaveFixture g;
    StartNight(g, c.day);
    EXPECT_EQ(g.spawner().enemiesToSpawn, c.size) << "day " << c.day;
    EXPECT_EQ(g.counter().text, "0/" + std::to_string(c.size)) << "day " << c.day;
    EXPECT_TRUE(g.counter().gameObject().activeSelf());
    if (c.size > 20) continue;  // the long nights differ from day 3's only in size
    // 0.6 s per zombie is more than the widest spacing of 0.54 s. On day 1 the tenth release comes
    // after about 9 * 0.54 = 4.86 s, well within the 6 s run.
    g.Seconds(0.6f * static_cast<float>(c.size));
    ASSERT_EQ(g.spawner().enemies.size(), static_cast<size_t>(c.size)) << "day " << c.day;
    for (const Ref<Enemy>& e : g.spawner().enemies) {
      const std::string name = ObjectOf(e)->name();
      // The last character of the name is the row digit, so "row3" is looked up as '3' in the
      // allowed kinds.
      EXPECT_NE(c.kinds.find(name.back()), std::string::npos) << "day " << c.day << " released " << name;
    }
  }
}

struct WaveTest : ::testing::Test {
  WaveFixture f;
  // Unlike WaveFixture::Night(), which only sets the clock, this starts the wave of the given day.
  void Night(int day) { StartNight(f, day); }
};

TEST_F(WaveTest, ReleasesStandOnTheSpawnPointInsideTheContainer) {
  Night(1);
  f.Frames(1);
  ASSERT_EQ(f.spawner().enemies.size(), 1u);
  GameObject& zombie = *ObjectOf(f.spawner().enemies[0]);
  EXPECT_EQ(zombie.parent(), f.scene().FindWithTag("Enemies"));
  Enemy& e = *f.spawner().enemies[0];
  EXPECT_FLOAT_EQ(e.maxHp, 8.0f) << "GetHp(1, 1) on the first night";
  // The tolerance leaves room for a little movement during the frame just run.
  EXPECT_LT(Vec2::Distance(zombie.transform().position(), WaveFixture::kSpawnPoint), 0.05f);
}

TEST_F(WaveTest, FirstNightReleasesEveryPointFiveFourSeconds) {
  Night(1);
  EXPECT_FLOAT_EQ(f.spawner().timeBetweenSpawns, 0.54f);
  // Frame 0 is entered by hand because StartWave releases the first zombie itself, before a frame
  // runs. The loop then finds the other nine.
  std::vector<int> releaseFrames = {0};
  for (int frame = 1; frame <= 400; ++frame) {
    const size_t before = f.spawner().enemies.size();
    f.Frames(1);
    if (f.spawner().enemies.size() > before) releaseFrames.push_back(frame);
  }
  ASSERT_EQ(releaseFrames.size(), 10u);
  for (size_t i = 1; i < releaseFrames.size(); ++i) {
    // Releases fall on whole frames, and 0.54 s is 32.4 frames, so single gaps can't match
    // exactly.
    EXPECT_NEAR((releaseFrames[i] - releaseFrames[i - 1]) / 60.0f, 0.54f, 1.5f / 60.0f);
  }
}

TEST_F(WaveTest, SpacingShrinksWithTheRowsInPlay) {
  const std::vector<std::pair<int, float>> cases = {{1, 0.54f}, {3, 0.51f}, {6, 0.48f}, {9, 0.45f}, {40, 0.45f}};
  for (const auto& [day, spacing] : cases) {
    // StartWave sets the spacing at once, so one stage can serve all the days without running
    // frames.
    Night(day);
    EXPECT_FLOAT_EQ(f.spawner().timeBetweenSpawns, spacing) << "day " << day;
  }
}

TEST(EnemyWave, WarningsAnnounceTheBigBoss) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {17, {"Big boss is coming in 3 nights!"}},
      {18, {"Big boss is coming in 2 nights!"}},
      {19, {"Big boss is coming in 1 night!"}},
      {20, {"Big boss is coming"}},
      {25, {"Baby boss is coming"}},
      {21, {}},
  };
  // Whole lists are compared, so an extra message fails too, and day 21 must stay silent.
  for (const auto& [day, expected] : cases) {
    WaveFixture g;
    StartNight(g, day);
    EXPECT_EQ(g.Messages(), expected) << "day " << day;
  }
}

TEST(EnemyWave, NightHundredOpensTheNextStageOnStagesOneToThree) {
  for (int stage = 1; stage <= 4; ++stage) {
    WaveFixture g;
    // The stage is stored after the scene has started, so this also requires nightfall to read the
    // current value.
    g.store().SetInt("stageNumber", stage);
    StartNight(g, 100);
    std::vector<std::string> expected = {"Big boss is coming"};
    // The unlock message comes before the boss warning. Stage 4 has no next stage, so it shows the
    // warning alone and the loop below expects no unlock key.
    if (stage < 4) expected.insert(expected.begin(), "Level " + std::to_string(stage + 1) + " unlocked!");
    EXPECT_EQ(g.Messages(), expected) << "stage " << stage;
    for (int other = 2; other <= 4; ++other) {
      const std::string key = "lvl" + std::to_string(other) + "unlock";
      EXPECT_EQ(g.store().HasKey(key), other == stage + 1) << "stage " << stage << " key " << key;
    }
    EXPECT_EQ(g.spawner().enemiesToSpawn, 10);
  }
}

TEST_F(WaveTest, DeathsWhileReleasesArePendingDoNotClearTheWave) {
  Night(1);
  ASSERT_EQ(f.spawner().enemies.size(), 1u);
  // The list becomes empty while nine zombies are still to come, so an empty list alone must not
  // count as a cleared wave.
  f.spawner().enemies[0]->TakeDamage(1000.0f);
  EXPECT_TRUE(f.spawner().enemies.empty());
  EXPECT_EQ(f.counter().text, "1/10");
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 1.0f);
  EXPECT_FALSE(f.banner().activeSelf());
  EXPECT_TRUE(f.counter().gameObject().activeSelf());
}

TEST_F(WaveTest, ADeathTakesOnlyThatZombieOffTheListAndKeepsTheReleaseOrder) {
  Night(1);
  f.Seconds(6.0f);
  ASSERT_EQ(f.spawner().enemies.size(), 10u);
  // This copy keeps the release order. Filling the gap with the last zombie would leave the right
  // nine but fail the comparison.
  std::vector<Ref<Enemy>> order = f.spawner().enemies;
  f.spawner().enemies[4]->TakeDamage(1000.0f);
  order.erase(order.begin() + 4);
  EXPECT_EQ(f.spawner().enemies, order);
}

TEST_F(WaveTest, TheLastDeathClearsTheWave) {
  Night(1);
  f.Seconds(6.0f);
  ASSERT_EQ(f.spawner().enemies.size(), 10u);
  f.Messages();
  for (int k = 1; k <= 10; ++k) {
    // A death removes the zombie from the list immediately, so front() is a different one on each
    // pass.
    f.spawner().enemies.front()->TakeDamage(1000.0f);
    if (k < 10) {
      EXPECT_EQ(f.counter().text, std::to_string(k) + "/10");
    }
  }
  EXPECT_FLOAT_EQ(f.clock().timeMultiplier, 20.0f);
  EXPECT_FALSE(f.counter().gameObject().activeSelf());
  EXPECT_TRUE(f.banner().activeSelf());
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Day 1 completed"});
  // The banner stays for about two seconds: still up after 1.9 s, gone after 2.1 s. The clock's
  // multiplier of 20 does not shorten that.
  f.Seconds(1.9f);
  EXPECT_TRUE(f.banner().activeSelf());
  f.Seconds(0.2f);
  EXPECT_FALSE(f.banner().activeSelf());
}

// A scene without its five rows or a spawn point is a content fault: the night passes empty.
TEST(EnemyWave, AnIncompleteSceneReleasesNothing) {
  // Four remaining rows are not enough: losing just the fifth stops the releases, as does having
  // no spawn point.
  for (bool dropRow : {true, false}) {
    WaveFixture f;
    if (dropRow) {
      f.spawner().enemyTypes.pop_back();
    } else {
      f.spawner().spawnPoints.clear();
    }
    StartNight(f, 4);
    f.Seconds(1.0f);
    EXPECT_TRUE(f.spawner().enemies.empty());
    EXPECT_FALSE(f.counter().gameObject().activeSelf());
  }
}

TEST_F(WaveTest, TheListIsKeptAcrossWaves) {
  Night(10);
  f.Frames(2);
  ASSERT_EQ(f.spawner().enemies.size(), 1u);
  // Starting a wave adds to the list without emptying it, so the list's size is not the number
  // released this night.
  Night(11);
  f.Frames(1);
  EXPECT_EQ(f.spawner().enemies.size(), 2u) << "the boss of last night is still listed";
  EXPECT_EQ(f.spawner().destroyedEnemies, 0);
}

}  // namespace
}  // namespace nk::testing
