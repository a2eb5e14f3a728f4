// Projectiles: flight, leaving play, single and area hits, the hero's slowing arrows.
#include <gtest/gtest.h>

#include "DefenceFixture.h"

namespace nk::testing {
namespace {

class BulletTest : public ::testing::Test {
 protected:
  DefenceFixture f;

  // A projectile copied from a fresh template at `at`, turned by `rotation`, with `damage`.
  Bullet& Fire(bool area, Vec2 at, float rotation, float damage, bool withEffect = true) {
    const GameObject& tmpl = f.Projectile(area, 5.0f, withEffect);
    Bullet& bullet = *f.scene().Instantiate(tmpl, at, rotation)->GetComponent<Bullet>();
    bullet.damage = damage;
    return bullet;
  }
};

TEST_F(BulletTest, FliesStraightAlongItsUpAxis) {
  Bullet& bullet = Fire(false, {0.0f, 0.0f}, 90.0f, 1.0f);  // up turned left
  f.Seconds(1.0f);
  EXPECT_NEAR(bullet.transform().position().x, -5.0f, 0.01f);
  EXPECT_NEAR(bullet.transform().position().y, 0.0f, 1e-4f);
}

TEST_F(BulletTest, StrayShotIsSpentAfterItsLongestFlight) {
  Bullet& bullet = Fire(false, {}, 0.0f, 1.0f);
  bullet.maxTravel = 2.0f;
  f.Seconds(0.3f);
  EXPECT_EQ(f.Shots(), 1);
  f.Seconds(0.2f);
  EXPECT_EQ(f.Shots(), 0);
}

// The physics step carries a shot 0.32 units at 16 units per second; a zombie whose collider
// leaves a window of 0.4 units along the line of flight is hit wherever the steps fall, up to
// the end of the shot's range, and never past it.
TEST_F(BulletTest, FastShotHitsASmallZombieAnywhereUpToItsRangeEnd) {
  struct Case {
    float distance;
    bool hit;
  };
  const Case cases[] = {{1.0f, true},  {1.07f, true}, {1.14f, true}, {1.21f, true}, {1.28f, true},
                        {5.5f, true},  {5.6f, true},  {5.7f, true},  {5.8f, true},  {7.0f, false}};
  for (const Case& c : cases) {
    DefenceFixture g;
    Enemy& zombie = g.Zombie({0.0f, c.distance}, 100.0f);
    zombie.GetComponent<Collider2D>()->SetCircle(0.1f);
    g.Frames(1);
    Bullet& bullet = *g.scene().Instantiate(g.Projectile(false, 16.0f), {}, 0.0f)->GetComponent<Bullet>();
    bullet.damage = 10.0f;
    bullet.maxTravel = 6.0f;
    g.Seconds(0.6f);
    EXPECT_FLOAT_EQ(zombie.hp, c.hit ? 90.0f : 100.0f) << "zombie at " << c.distance;
    EXPECT_EQ(g.Shots(), 0) << "zombie at " << c.distance;
  }
}

TEST_F(BulletTest, SingleShotHurtsTheZombieItTouchesOnceAndLeavesItsEffect) {
  Enemy& hit = f.Zombie({0.0f, 1.0f}, 100.0f);
  Enemy& behind = f.Zombie({0.0f, 1.3f}, 100.0f);
  f.Frames(1);
  Fire(false, {}, 0.0f, 12.0f);
  f.Seconds(0.5f);
  EXPECT_FLOAT_EQ(hit.hp, 88.0f);
  EXPECT_FLOAT_EQ(behind.hp, 100.0f);
  EXPECT_EQ(f.Shots(), 0);
  EXPECT_EQ(f.Effects(), 1);
  EXPECT_FLOAT_EQ(hit.speed, hit.maxSpeed);  // a tower shot does not slow
}

TEST_F(BulletTest, AreaShotHurtsEveryZombieNearTheImpactOnce) {
  Enemy& first = f.Zombie({0.0f, 2.0f}, 100.0f);
  Enemy& left = f.Zombie({-0.55f, 2.3f}, 100.0f);
  Enemy& right = f.Zombie({0.55f, 2.3f}, 100.0f);
  Enemy& far = f.Zombie({0.0f, 4.0f}, 100.0f);
  f.Frames(1);
  Fire(true, {}, 0.0f, 18.0f);
  f.Seconds(1.0f);
  for (Enemy* zombie : {&first, &left, &right}) EXPECT_FLOAT_EQ(zombie->hp, 82.0f);
  EXPECT_FLOAT_EQ(far.hp, 100.0f);
  EXPECT_EQ(f.Shots(), 0);
  EXPECT_EQ(f.Effects(), 1);
}

// Something on the zombie layer that is not a zombie: a plain shot vanishes on it, unharmed
// zombies next to it included, and leaves no effect; an area shot bursts there anyway.
TEST_F(BulletTest, WhatANonZombieContactDoesDependsOnTheKind) {
  for (const bool area : {false, true}) {
    DefenceFixture g;
    GameObject& crate = g.scene().CreateObject("Crate");
    crate.SetLayer(layers::kZombies);
    crate.transform().SetPosition({0.0f, 1.0f});
    crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<Collider2D>().SetCircle(0.3f);
    Enemy& beside = g.Zombie({0.5f, 1.2f}, 100.0f);
    g.Frames(1);
    Bullet& bullet = *g.scene().Instantiate(g.Projectile(area, 5.0f), {}, 0.0f)->GetComponent<Bullet>();
    bullet.damage = 10.0f;
    g.Seconds(0.3f);
    EXPECT_EQ(g.Shots(), 0) << "area " << area;
    EXPECT_FLOAT_EQ(beside.hp, area ? 90.0f : 100.0f) << "area " << area;
    EXPECT_EQ(g.Effects(), area ? 1 : 0) << "area " << area;
  }
}

TEST_F(BulletTest, ArrowSlowsTheZombieItHitsWithoutStacking) {
  f.upgrades().slow.bonus = 15;
  Enemy& zombie = f.Zombie({0.0f, 1.0f}, 100.0f);
  zombie.speed = 2.0f;
  f.Frames(1);
  for (int shot = 0; shot < 2; ++shot) {
    Bullet& arrow = Fire(false, {}, 0.0f, 1.0f, false);
    arrow.playerBullet = true;
    zombie.transform().SetPosition({0.0f, 1.0f});
    f.Seconds(0.4f);
    EXPECT_FLOAT_EQ(zombie.speed, 1.7f) << "after arrow " << shot;
  }
  EXPECT_FLOAT_EQ(zombie.hp, 98.0f);
  EXPECT_EQ(f.Effects(), 0);  // an arrow without an impact effect works
}

}  // namespace
}  // namespace nk::testing
