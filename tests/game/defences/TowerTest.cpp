// Towers: firing moments, targets, beams, holding fire, the range circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DefenceFixture.h"

namespace nk::testing {
namespace {

// Stage for the tower tests, with a helper that turns the count of flying shots into firing
// moments.
class TowerTest : public ::testing::Test {
 protected:
  DefenceFixture f;

  // Frames (counted from now) in which the number of projectiles in flight grew.
  std::vector<int> ShotFrames(int frames, float frame) {
    // Compares the count before and after each frame. A launch in the same frame as another shot's
    // end leaves the count level and is missed, so callers need targets far enough away for shots
    // to stay in flight.
    std::vector<int> shots;
    int before = f.Shots();
    for (int i = 1; i <= frames; ++i) {
      f.Frames(1, frame);
      const int now = f.Shots();
      if (now > before) shots.push_back(i);
      before = now;
    }
    return shots;
  }
};

// The timer restarts at 0 on the frame it passes 1 / fireRate, so the overshoot is never carried
// over: at 45 frames a second (22.5 frames per half second) every gap is 23 frames, never 22.
TEST_F(TowerTest, BallistaFiresALittleMoreThanHalfASecondApart) {
  constexpr float kFrame = 1.0f / 45.0f;
  f.Zombie({0.0f, 40.0f});  // far up the muzzle's line, so shots stay in flight
  ShooterBuilding& tower = f.Tower({}, 2.0f, 45.0f, false);
  // Lets the tower find its target before counting starts, so the first firing moment already
  // yields a shot.
  f.Frames(1);
  ASSERT_TRUE(tower.target);
  // 150 frames hold six gaps of 23, which is 138 frames, so at least six shots are expected and
  // five gaps get compared.
  const std::vector<int> shots = ShotFrames(150, kFrame);
  ASSERT_GE(shots.size(), 6u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 23) << "gap " << i;
}

TEST_F(TowerTest, TimerRestartsAtEveryFiringMomentWithoutTarget) {
  ShooterBuilding& tower = f.Tower({}, 2.0f, 6.0f, false);
  f.Seconds(0.4f);
  const float beforeMoment = tower.shootTimer;
  // After 0.6 s in total the timer has restarted at about 0.5 s and reads roughly 0.1, although
  // nothing was fired.
  f.Seconds(0.2f);
  EXPECT_GT(beforeMoment, 0.35f);
  EXPECT_LT(tower.shootTimer, 0.2f);
  EXPECT_EQ(f.Shots(), 0);
  EXPECT_FALSE(tower.target);
}

TEST_F(TowerTest, ZombieEnteringRangeIsAimedAtByTheNextUpdate) {
  ShooterBuilding& tower = f.Tower({}, 2.0f, 6.0f, false);
  f.Frames(2);  // started: the first update found nothing
  Enemy& zombie = f.Zombie({3.0f, 0.0f});
  // Two frames with a zombie in range bring no target, because the tower does not search on every
  // frame. Half a second at 2 shots per second covers the next search.
  f.Frames(2);
  EXPECT_FALSE(tower.target);
  f.Seconds(0.5f);
  EXPECT_EQ(tower.target.Get(), &zombie.gameObject());
}

TEST_F(TowerTest, NearestTargetWinsAndTiesGoToTheEarlierRelease) {
  struct Case {
    std::vector<Vec2> zombies;
    int expected;  // index into zombies; -1 for none
  };
  const std::vector<Case> cases = {
      {{{4.0f, 0.0f}, {2.0f, 0.0f}}, 1},
      {{{0.0f, 3.0f}, {3.0f, 0.0f}}, 0},
      {{{3.0f, 0.0f}, {-3.0f, 0.0f}}, 0},
      {{{6.5f, 0.0f}}, -1},   // beyond the range
      {{{6.0f, 0.0f}}, 0},    // on the rim counts
  };
  for (const Case& c : cases) {
    DefenceFixture g;
    std::vector<Enemy*> zombies;
    // Zombies are released before the tower exists, so its first search already sees them all, in
    // the order of the case.
    for (Vec2 at : c.zombies) zombies.push_back(&g.Zombie(at));
    ShooterBuilding& tower = g.Tower({}, 2.0f, 6.0f, false);
    g.Frames(2);
    GameObject* expected = c.expected < 0 ? nullptr : &zombies[static_cast<size_t>(c.expected)]->gameObject();
    EXPECT_EQ(tower.target.Get(), expected) << "case with " << c.zombies.size() << " zombies, first at "
                                            << c.zombies[0].x << "," << c.zombies[0].y;
  }
}

TEST_F(TowerTest, MuzzleTurnsItsUpAxisTowardsTheTarget) {
  f.Zombie({-3.0f, 3.0f});
  ShooterBuilding& tower = f.Tower({}, 2.0f, 6.0f, false);
  f.Frames(2);
  // The expected direction is (-3, 3) scaled to length 1, so the aim is taken from the tower's
  // centre. Taken from the muzzle at (0, 0.5) it would be about (-0.77, 0.64).
  const Vec2 up = tower.firePoint->transform().up();
  EXPECT_NEAR(up.x, -0.7071f, 1e-4f);
  EXPECT_NEAR(up.y, 0.7071f, 1e-4f);
}

TEST_F(TowerTest, ProjectileCarriesTheTowerDamageAndFliesAlongTheMuzzle) {
  Enemy& zombie = f.Zombie({0.0f, 5.0f}, 100.0f);
  f.Tower({}, 2.0f, 6.0f, false, 30);
  // Time for one hit: the first shot leaves at about 0.5 s and needs under half a second to
  // arrive, while the second leaves at about 1 s and is still on its way.
  f.Seconds(1.2f);
  EXPECT_FLOAT_EQ(zombie.hp, 70.0f);
}

TEST_F(TowerTest, WizardBeamsHurtTheFirstThreeInRangeAndReTieAfterADeath) {
  std::vector<Enemy*> zombies;
  for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) zombies.push_back(&f.Zombie({x, 0.0f}, 100.0f));
  ShooterBuilding& tower = f.Tower({}, 2.0f, 5.0f, true, 9);
  // A beam deals a fifth of the tower's damage per volley, so 9 takes 1.8 and leaves 98.2. The
  // fourth zombie is in range too but finds no free beam.
  f.Seconds(0.55f);  // one volley
  EXPECT_FLOAT_EQ(zombies[0]->hp, 98.2f);
  EXPECT_FLOAT_EQ(zombies[1]->hp, 98.2f);
  EXPECT_FLOAT_EQ(zombies[2]->hp, 98.2f);
  EXPECT_FLOAT_EQ(zombies[3]->hp, 100.0f);
  for (const Laser& laser : tower.lasers) EXPECT_TRUE(laser.lr->shown);

  // Far more than the zombie has left, so it dies. The beams are then tied anew in release order,
  // which moves them along by one and brings in the fourth zombie.
  zombies[0]->TakeDamage(1000.0f);
  f.Seconds(0.5f);  // the next volley
  EXPECT_EQ(tower.lasers[0].target.Get(), zombies[1]);
  EXPECT_EQ(tower.lasers[1].target.Get(), zombies[2]);
  EXPECT_EQ(tower.lasers[2].target.Get(), zombies[3]);
  EXPECT_FLOAT_EQ(zombies[3]->hp, 98.2f);
  EXPECT_EQ(tower.lasers[2].lr->GetPosition(1), zombies[3]->transform().position());
}

TEST_F(TowerTest, BeamKeepsItsZombieOutOfRangeAndHidesWhenItIsGone) {
  Enemy& zombie = f.Zombie({2.0f, 0.0f}, 100.0f);
  ShooterBuilding& tower = f.Tower({}, 2.0f, 5.0f, true, 10);
  f.Seconds(0.55f);
  // Four times the range away, yet the tie holds: range matters when a beam picks its zombie, not
  // while it keeps it.
  zombie.transform().SetPosition({20.0f, 0.0f});
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(zombie.hp, 96.0f);  // two volleys of 2
  EXPECT_EQ(tower.lasers[0].lr->GetPosition(1), Vec2(20.0f, 0.0f));
  zombie.TakeDamage(1000.0f);
  f.Frames(2);
  EXPECT_FALSE(tower.lasers[0].lr->shown);
}

// The flicker is worked out once per frame time for every beam: the beams of two towers must
// still waver from frame to frame, alike and within their opacity band.
TEST_F(TowerTest, TiedBeamsFlickerAlikeFromFrameToFrame) {
  for (float x : {1.0f, 2.0f}) f.Zombie({x, 0.0f}, 1000.0f);
  ShooterBuilding& first = f.Tower({}, 2.0f, 5.0f, true, 1);
  ShooterBuilding& second = f.Tower({0.0f, 1.0f}, 2.0f, 5.0f, true, 1);
  f.Seconds(0.55f);  // one volley ties a beam of each tower to each zombie
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    f.Frames(1);
    const float a = first.lasers[0].lr->color.a;
    EXPECT_GE(a, 0.55f);
    EXPECT_LE(a, 1.0f);
    EXPECT_EQ(first.lasers[1].lr->color.a, a);
    EXPECT_EQ(second.lasers[0].lr->color.a, a);
    seen.push_back(a);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 5) << "the opacity moves with the time";
}

TEST_F(TowerTest, FrozenGameStopsBallistaButNotWizard) {
  Enemy& target = f.Zombie({0.0f, 3.0f}, 1000.0f);
  Enemy& beamed = f.Zombie({30.0f, 0.0f}, 100.0f);
  f.Tower({}, 2.0f, 6.0f, false);
  // Stands 30 units from the ballista, so neither tower can reach the other's zombie and the two
  // results stay separate.
  f.Tower({30.0f, 2.0f}, 2.0f, 5.0f, true, 10);
  f.game().Freeze();
  f.Seconds(2.0f);
  EXPECT_EQ(f.Shots(), 0);
  EXPECT_FLOAT_EQ(target.hp, 1000.0f);
  // Falling below 95 takes at least three volleys of 2, so the beams must have kept working
  // through the freeze.
  EXPECT_LT(beamed.hp, 95.0f);
  f.game().UnFreeze();
  f.Seconds(1.0f);
  // A shot may still be flying or may already have hit, so either one proves that the ballista
  // fires again.
  EXPECT_GT(f.Shots() + static_cast<int>(1000.0f - target.hp), 0);
}

TEST_F(TowerTest, RangeCircleShowsTheReachOnlyWhileSelected) {
  ShooterBuilding& tower = f.Tower({}, 2.0f, 6.0f, false);
  f.Frames(1);
  GameObject& circle = *tower.radiusTransform;
  // The scale is the diameter, twice the range of 6.
  EXPECT_EQ(circle.transform().localScale(), Vec2(12.0f, 12.0f));
  EXPECT_FALSE(circle.activeSelf());
  tower.OnClick();
  EXPECT_TRUE(circle.activeSelf());
  tower.Deselect();
  EXPECT_FALSE(circle.activeSelf());
}

}  // namespace
}  // namespace nk::testing
