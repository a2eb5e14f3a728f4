// The hero's arrows and health: night-only shots with the upgrades' damage, regeneration by day,
// death into the game over, and the second chance's invincibility.
#include <gtest/gtest.h>

#include "HeroFixture.h"

namespace nk::testing {
namespace {

TEST(Arrows, OnlyAtNightWithTheDamageBonusAlongTheHerosWay) {
  HeroFixture f;
  f.upgrades().playerDmg.level = 2;  // multiplier 3
  f.upgrades().SetAll();
  f.hero->transform().SetRotation(30.0f);
  f.shooter->Shoot();
  EXPECT_EQ(f.ArrowCount(), 0);
  EXPECT_TRUE(f.shooter->canShoot);
  f.SetNight(true);
  f.shooter->Shoot();
  f.shooter->Shoot();  // within the interval: refused
  ASSERT_EQ(f.ArrowCount(), 1);
  const GameObject& arrow = *f.arrows->transform().child(0);
  const Bullet& bullet = *arrow.GetComponent<Bullet>();
  EXPECT_FLOAT_EQ(bullet.damage, 30.0f);
  EXPECT_TRUE(bullet.playerBullet);
  EXPECT_NEAR(arrow.transform().rotation(), 300.0f, 1e-3f);
  // Its up axis is the hero's x axis, and it leaves from the fire point.
  EXPECT_NEAR(Vec2::Dot(arrow.transform().up(), f.hero->transform().right()), 1.0f, 1e-5f);
  const Vec2 muzzle = f.shooter->fireTransform->transform().position();
  EXPECT_NEAR(Vec2::Distance(arrow.transform().position(), muzzle), 0.0f, 1e-4f);
  EXPECT_FALSE(f.shooter->canShoot);
  f.Seconds(0.7f);
  EXPECT_TRUE(f.shooter->canShoot);
}

TEST(Health, RegainsHalfAPointPerSecondByDayOnly) {
  HeroFixture f;
  f.hp->hp = 10.0f;
  f.Seconds(2.0f);
  EXPECT_NEAR(f.hp->hp, 11.0f, 0.02f);
  EXPECT_NEAR(f.hp->hpBar->fillAmount(), 11.0f / 40.0f, 1e-3f);
  f.SetNight(true);
  const float atNight = f.hp->hp;
  f.Seconds(2.0f);
  EXPECT_FLOAT_EQ(f.hp->hp, atNight);
}

TEST(Health, TheFirstHitShowsTheBarAndTheBarStaysLevelAboveTheHero) {
  HeroFixture f;
  EXPECT_FALSE(f.hpBarObject->activeSelf());
  f.hero->transform().SetRotation(120.0f);
  f.hp->TakeDamage(5.0f);
  f.Frames(1);
  EXPECT_TRUE(f.hpBarObject->activeSelf());
  const Transform& holder = f.hp->hpBg->transform();
  EXPECT_NEAR(holder.rotation(), 0.0f, 1e-3f);
  const Vec2 above = f.hero->transform().position() + Vec2{0.0f, PlayerHp::kBarHeight};
  EXPECT_NEAR(Vec2::Distance(holder.position(), above), 0.0f, 1e-4f);
}

TEST(Health, DeathEndsTheRunAndTheSecondDeathLeavesTheEffect) {
  HeroFixture f;
  f.hp->TakeDamage(40.0f);
  EXPECT_TRUE(f.game().isGameOver);
  EXPECT_TRUE(f.hero->activeSelf());
  EXPECT_EQ(f.scene().FindWithTag("HeroDeath"), nullptr);
  // The second chance: half health, invincible for timeToDie seconds.
  f.game().StatAfterAd();
  EXPECT_FLOAT_EQ(f.hp->hp, 20.0f);
  EXPECT_TRUE(f.hp->isInvincible);
  f.hp->TakeDamage(100.0f);
  EXPECT_FLOAT_EQ(f.hp->hp, 20.0f);
  f.Seconds(4.9f);
  EXPECT_TRUE(f.hp->isInvincible);
  f.Seconds(0.2f);
  EXPECT_FALSE(f.hp->isInvincible);
  f.hp->TakeDamage(100.0f);
  EXPECT_TRUE(f.game().isGameOver);
  EXPECT_FALSE(f.hero->activeSelf());
  EXPECT_NE(f.scene().FindWithTag("HeroDeath"), nullptr);
}

}  // namespace
}  // namespace nk::testing
