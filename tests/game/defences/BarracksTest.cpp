// Barracks and soldiers: the squad filling, soldier health and damage, chasing, fighting, dying
// and walking home.
#include <gtest/gtest.h>

#include <cmath>

#include "DefenceFixture.h"

namespace nk::testing {
namespace {

// Places barracks and zombies in a small defence scene, steps it frame by frame and reads the
// outcome from the squad list, each soldier's WalkAI and its PlayerNPC. Most tests skip the 30
// second wait by setting the spawn timer to its limit and running two frames. Tests that loop over
// cases build a new fixture for each one, so clock settings and soldiers do not carry over.
class BarracksTest : public ::testing::Test {
 protected:
  DefenceFixture f;

  GameObject& Soldier(const SpawnBuilding& barracks, size_t i) { return *barracks.soldiers.at(i); }
  WalkAI& Walker(const SpawnBuilding& barracks, size_t i) { return *Soldier(barracks, i).GetComponent<WalkAI>(); }
  // A barracks with one soldier standing on its first post.
  SpawnBuilding& OneSoldier(int32_t level = 1) {
    SpawnBuilding& barracks = f.Barracks(level);
    barracks.timer = barracks.timeToSpawn;
    f.Frames(2);
    return barracks;
  }

  // A zombie on `layer` walks for three seconds at the barracks, straight into its soldier.
  struct Meeting {
    bool passed;  // the zombie ended nearer the barracks than the soldier stands
    bool soldierHurt;
    bool zombieHurt;
  };
  Meeting Meet(int layer) {
    SpawnBuilding& barracks = OneSoldier(3);
    GameObject& soldier = Soldier(barracks, 0);
    const Vec2 stand = soldier.transform().position();
    // The barracks stands at the origin, so scaling the soldier's position to length one gives the
    // outward direction. The soldier must not stand on the origin itself, or this divides by zero.
    const Vec2 away = stand * (1.0f / Vec2::Distance(stand, {}));
    Enemy& zombie = f.Zombie(stand + away * 1.5f, 1000.0f);
    zombie.gameObject().SetLayer(layer);
    Collider2D& body = *zombie.GetComponent<Collider2D>();
    body.SetEnabled(false);  // the layer is read on entering physics
    body.SetEnabled(true);
    // Three seconds at speed 1 cover up to 3 units, twice the 1.5 unit gap, so an unhindered
    // zombie has time to get past the soldier.
    zombie.speed = 1.0f;
    // Facing the barracks, the only building, before its first step sets its course.
    zombie.transform().SetRotation(std::atan2(-away.y, -away.x) * math::kRad2Deg);
    const float soldierHp = soldier.GetComponent<PlayerNPC>()->hp;
    f.Seconds(3.0f);
    const float zombieFromHome = Vec2::Distance(zombie.transform().position(), {});
    // Both distances are taken after the walk, because the soldier may have moved from where it
    // first stood.
    return {zombieFromHome < Vec2::Distance(soldier.transform().position(), {}),
            soldier.GetComponent<PlayerNPC>()->hp < soldierHp, zombie.hp < 1000.0f};
  }
};

TEST_F(BarracksTest, SquadFillsEveryThirtySecondsThenWaits) {
  SpawnBuilding& barracks = f.Barracks();
  const struct {
    float at;  // seconds since placement
    size_t soldiers;
  } checks[] = {{29.9f, 0}, {30.1f, 1}, {59.9f, 1}, {60.2f, 2}, {90.3f, 3}, {150.0f, 3}};
  float elapsed = 0.0f;
  for (const auto& check : checks) {
    // The table holds absolute times but the fixture advances by a duration, so only the
    // difference is run: 59.9 - 30.1 = 29.8 s for the third check.
    f.Seconds(check.at - elapsed);
    elapsed = check.at;
    EXPECT_EQ(barracks.soldiers.size(), check.soldiers) << "at " << check.at << " s";
  }
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Soldier(barracks, i).parent(), barracks.spawnPlaces[i].Get()) << "soldier " << i;
  }
}

// The multiplier scales how fast the 30 second timer fills: at 20 a soldier is due every 1.5 s, so
// 1.45 s gives none and 4.7 s gives three. At 0.6 the first comes after 50 s, and at 0 none comes.
TEST_F(BarracksTest, ClockSpeedScalesTheSpawnTimer) {
  const struct {
    float multiplier;
    float seconds;
    size_t soldiers;
  } cases[] = {{20.0f, 1.45f, 0}, {20.0f, 1.6f, 1}, {20.0f, 4.7f, 3}, {0.6f, 50.5f, 1}, {0.0f, 200.0f, 0}};
  for (const auto& c : cases) {
    DefenceFixture g;
    g.clock().timeMultiplier = c.multiplier;
    SpawnBuilding& barracks = g.Barracks();
    g.Seconds(c.seconds);
    EXPECT_EQ(barracks.soldiers.size(), c.soldiers) << "x" << c.multiplier << " after " << c.seconds << " s";
  }
}

// The expected health fits 50 plus 5 per day, so day 12 gives 110. Level 9 is outside the damage
// table and gets the fallback of 58, the same as level 7.
TEST_F(BarracksTest, SoldierHealthFollowsTheDayAndDamageTheBarracksLevel) {
  const struct {
    int32_t day;
    int32_t level;
    float hp;
    float damage;
  } cases[] = {{1, 1, 55.0f, 2.0f}, {10, 7, 100.0f, 58.0f}, {12, 3, 110.0f, 8.0f}, {3, 9, 65.0f, 58.0f}};
  for (const auto& c : cases) {
    DefenceFixture g;
    g.clock().dayNum = c.day;
    SpawnBuilding& barracks = g.Barracks(c.level);
    barracks.timer = barracks.timeToSpawn;
    g.Frames(2);
    const PlayerNPC& health = *barracks.soldiers.at(0)->GetComponent<PlayerNPC>();
    EXPECT_FLOAT_EQ(health.maxHp, c.hp) << "day " << c.day;
    EXPECT_FLOAT_EQ(barracks.soldiers.at(0)->GetComponent<WalkAI>()->damage, c.damage) << "level " << c.level;
  }
}

TEST_F(BarracksTest, UpgradeChangesOnlyLaterSoldiers) {
  SpawnBuilding& barracks = OneSoldier(1);
  // Only the level field changes here. The soldier already out keeps the 2 damage it was given,
  // and the next one takes 16 from level 4.
  barracks.building->level = 4;
  barracks.timer = barracks.timeToSpawn;
  f.Frames(2);
  EXPECT_FLOAT_EQ(Walker(barracks, 0).damage, 2.0f);
  EXPECT_FLOAT_EQ(Walker(barracks, 1).damage, 16.0f);
}

TEST_F(BarracksTest, ChasesOnlyZombiesNearerThanTenUnits) {
  for (const float distance : {10.0f, 9.9f}) {
    DefenceFixture g;
    SpawnBuilding& barracks = g.Barracks();
    barracks.timer = barracks.timeToSpawn;
    g.Frames(2);
    WalkAI& walker = *barracks.soldiers.at(0)->GetComponent<WalkAI>();
    Enemy& zombie = g.Zombie(walker.transform().position() + Vec2{0.0f, -distance});
    // Asked directly, before any frame moves either side, so the distance is still the one under
    // test. The limit is exclusive: at 10.0 the soldier keeps to its home.
    walker.UpdateTarget();
    const GameObject* expected = distance < 10.0f ? &zombie.gameObject() : walker.home.Get();
    EXPECT_EQ(walker.target.Get(), expected) << "at " << distance;
  }
}

TEST_F(BarracksTest, StrikesAtOnceOnContactThenEveryOnePointTwoSecondsAndStandsItsGround) {
  SpawnBuilding& barracks = OneSoldier(3);
  WalkAI& walker = Walker(barracks, 0);
  // A value above the 1.2 s between strikes, so the first contact need not wait for the timer.
  walker.dmgTimer = 2.0f;  // rested
  Enemy& zombie = f.Zombie(walker.transform().position() + Vec2{0.0f, -1.5f}, 100.0f);
  walker.UpdateTarget();
  float firstHit = 0.0f;
  // The loop stops on the frame of the first hit, which the timings below count from, and gives up
  // after 300 frames, or 5 s.
  for (int frame = 0; frame < 300 && zombie.hp == 100.0f; ++frame) {
    f.Frames(1);
    firstHit += DefenceFixture::kFrame;
  }
  ASSERT_FLOAT_EQ(zombie.hp, 84.0f);  // 2 × 8 from a level-3 barracks
  EXPECT_FLOAT_EQ(walker.currentSpeed, 0.0f);
  // 1.15 s stays just short of the next strike; another 0.15 s makes 1.30 s and takes it in, 84 -
  // 16 = 68.
  f.Seconds(1.15f);
  EXPECT_FLOAT_EQ(zombie.hp, 84.0f);
  f.Seconds(0.15f);
  EXPECT_FLOAT_EQ(zombie.hp, 68.0f);
  EXPECT_NE(walker.rotationOffset, 0.0f);  // mid-swing

  zombie.transform().SetPosition({30.0f, 30.0f});
  f.Frames(3);
  EXPECT_FLOAT_EQ(walker.currentSpeed, walker.speed);
}

// An ordinary zombie that walks into a soldier stays on its side of it; a boss walks on through. Both
// trade blows with the soldier there.
TEST_F(BarracksTest, AZombieIsHeldByTheSoldierItFights) {
  const Meeting m = Meet(layers::kZombies);
  EXPECT_FALSE(m.passed);
  // Both must be hurt, or a zombie that never reached the soldier would also count as held.
  EXPECT_TRUE(m.soldierHurt && m.zombieHurt);
}

TEST_F(BarracksTest, ABossWalksOnThroughTheSoldierItFights) {
  const Meeting m = Meet(layers::kTramplers);
  EXPECT_TRUE(m.passed);
  EXPECT_TRUE(m.soldierHurt && m.zombieHurt);
}

TEST_F(BarracksTest, SwingDipsBackThenCutsForwardAndRests) {
  SpawnBuilding& barracks = OneSoldier();
  WalkAI& walker = Walker(barracks, 0);
  // The swing is started by hand, so no zombie or contact is needed, and its extremes are
  // collected because the offset is back at 0 by the end.
  walker.StartRoutine(walker.AttackAnim());
  float highest = 0.0f;
  float lowest = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    f.Frames(1);
    highest = std::max(highest, walker.rotationOffset);
    lowest = std::min(lowest, walker.rotationOffset);
  }
  EXPECT_NEAR(highest, 8.6f, 0.3f);  // the wind-up stops short of 10
  EXPECT_NEAR(lowest, -30.0f, 0.5f);
  EXPECT_FLOAT_EQ(walker.rotationOffset, 0.0f);
}

TEST_F(BarracksTest, SoldierDiesOnceUnderSeveralHitsAndItsPostIsFilledAgain) {
  SpawnBuilding& barracks = f.Barracks();
  for (int i = 0; i < 3; ++i) {
    barracks.timer = barracks.timeToSpawn;
    f.Frames(2);
  }
  ASSERT_EQ(barracks.soldiers.size(), 3u);
  GameObject& doomed = Soldier(barracks, 0);
  PlayerNPC& health = *doomed.GetComponent<PlayerNPC>();
  // The first hit leaves 55 - 40 = 15 health and shows the bar. The second kills, and the third
  // strikes a dead soldier with no frame in between, yet the list must shrink by one only, and at
  // once.
  health.TakeDamage(40.0f);
  EXPECT_TRUE(health.hpBar->gameObject().parent()->activeSelf());
  EXPECT_FLOAT_EQ(health.hpBar->fillAmount(), 15.0f / 55.0f);
  health.TakeDamage(40.0f);
  health.TakeDamage(40.0f);
  EXPECT_EQ(barracks.soldiers.size(), 2u);
  // The timer has already run out: the freed post is filled as soon as the dead soldier is gone,
  // and the newcomer stands on that post, not somewhere away from the barracks.
  barracks.timer = barracks.timeToSpawn + 1.0f;
  f.Frames(3);
  ASSERT_EQ(barracks.soldiers.size(), 3u);
  // The list closed up after the death and the newcomer joined at its end, so it is entry 2 while
  // standing on post 0. List index and post index no longer match.
  const GameObject& newcomer = Soldier(barracks, 2);
  ASSERT_NE(newcomer.parent(), nullptr);
  EXPECT_EQ(newcomer.parent(), barracks.spawnPlaces[0].Get());
}

TEST_F(BarracksTest, WalksHomeAndStopsOnItsPostEvenOnSlowFrames) {
  SpawnBuilding& barracks = OneSoldier();
  WalkAI& walker = Walker(barracks, 0);
  const Vec2 post = barracks.spawnPlaces[0]->transform().position();
  walker.transform().SetPosition(post + Vec2{3.0f, 1.0f});
  walker.UpdateTarget();
  ASSERT_EQ(walker.target.Get(), walker.home.Get());
  // Frames of 1/20 s make each step three times longer than usual, so a walker could step over its
  // post and turn back again and again. After 3.5 s it must rest within the arrival distance.
  f.Frames(70, 1.0f / 20.0f);
  EXPECT_LE(Vec2::Distance(walker.transform().position(), post), WalkAI::kArrivedDistance);
}

}  // namespace
}  // namespace nk::testing
