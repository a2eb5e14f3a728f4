// The zombie: start health, targets, walking, rocking, contact hits on one shared timer, a single
// death, essence only at night, slowing and burning.
#include <gtest/gtest.h>

#include <cmath>

#include "WaveFixture.h"
#include "buildings/Building.h"
#include "buildings/PlayerNPC.h"
#include "hero/PlayerHp.h"
#include "platform/Canvas.h"

namespace nk::testing {
namespace {

// A bare hero with no collider and no PlayerHp, so it can be followed but not hit; a test that
// needs hits adds both to the returned object.
GameObject& Hero(WaveFixture& f, Vec2 at) {
  GameObject& hero = f.scene().CreateObject("Hero");
  hero.SetTag("Player");
  hero.transform().SetPosition(at);
  f.game().player = &hero;
  return hero;
}

// A placed building with a solid box; with `onChild` the box and the tag sit on a child object,
// as on buildings whose collider is a part under their root.
Building& PlacedBuilding(WaveFixture& f, Vec2 at, Vec2 size = {1, 1}, bool onChild = false) {
  GameObject& root = f.scene().CreateObject("Building");
  root.transform().SetPosition(at);
  // The Building component stays on the root in both layouts; the tag, the layer and the collider
  // go together on whichever object is touched.
  GameObject& body = onChild ? f.scene().CreateObject("Body", &root) : root;
  body.SetTag("Building");
  body.SetLayer(layers::kBuildings);
  body.AddComponent<Collider2D>().SetBox(size);
  Building& b = root.AddComponent<Building>();
  b.type = BuildingType::LUMBER;
  b.isPlaced = true;
  // Starting at 100 lets a test read the damage dealt as 100 minus health.
  b.health = b.maxHealth = 100.0f;
  f.game().allPlacedBuildings.emplace_back(&b);
  return b;
}

// The object tagged DeathFX must exist in the scene, since the lookup is dereferenced unchecked;
// its children are the effects left by deaths.
int DeathEffects(WaveFixture& f) { return f.scene().FindWithTag("DeathFX")->transform().childCount(); }

TEST(Enemy, StartHealthCountsTheKindTwiceAndTheUpgradeOnce) {
  WaveFixture f;
  f.upgrades().zombieHp.level = 5;
  f.upgrades().SetZombieHp();
  ASSERT_EQ(f.upgrades().zombieHp.bonus, 25);
  // The template is changed before the wave starts, so that the boss copied from it starts with
  // the multiplier.
  f.spawner().enemyTypes[EnemySpawner::kBigBossRow].template_->GetComponent<Enemy>()->hpMultiplier = 2.0f;
  f.clock().dayNum = 10;
  WaveManager::_instance->StartWave();
  f.Frames(1);
  const Enemy& boss = *f.spawner().enemies.at(0);
  // A bonus of 25 leaves a factor of 0.75. Applied a second time it would give 292.5 instead of
  // 390.
  EXPECT_FLOAT_EQ(boss.maxHp, 390.0f) << "260 x 2 x 0.75";
  EXPECT_FLOAT_EQ(boss.hp, 390.0f);
}

TEST(Enemy, WithNoBuildingsTheHeroIsFollowedEveryFrame) {
  WaveFixture f;
  GameObject& hero = Hero(f, {0, 5});
  Enemy& z = f.Zombie({0, 0});
  f.Frames(1);
  EXPECT_TRUE(z.hasPlayerAsTarget);
  EXPECT_NEAR(z.transform().rotation(), 90.0f, 1e-3f);
  // The hero is put level with the zombie, so the new direction is exactly left, 180 degrees. A
  // single frame follows, too short for a look that comes once a second.
  hero.transform().SetPosition({-5, z.transform().position().y});
  f.Frames(1);
  EXPECT_NEAR(z.transform().rotation(), 180.0f, 0.5f) << "turned at once, not after a second";
}

TEST(Enemy, TargetsTheNearerOfTheHeroAndTheNearestBuilding) {
  struct Case {
    const char* what;
    Vec2 hero;
    std::vector<Vec2> buildings;
    bool heroTargeted;
    // In degrees, counterclockwise from the positive x axis: a target at {4, 0} gives 0, one at
    // {0, -5} gives 270.
    float facing;
  };
  // Distances from the zombie at the origin decide each case: 4 against 4, then 3 against 4, then
  // a building at 5 against others at 6 and 8 and the hero at 9.
  const std::vector<Case> cases = {
      {"a tie goes to the building", {-4, 0}, {{4, 0}}, false, 0.0f},
      {"a nearer hero", {-3, 0}, {{0, 8}, {4, 0}}, true, 180.0f},
      {"the nearest of several buildings", {-9, 0}, {{0, 8}, {0, -5}, {0, 6}}, false, 270.0f},
  };
  for (const Case& c : cases) {
    WaveFixture f;
    Hero(f, c.hero);
    for (Vec2 at : c.buildings) PlacedBuilding(f, at);
    Enemy& z = f.Zombie({0, 0});
    f.Frames(1);
    EXPECT_EQ(z.hasPlayerAsTarget, c.heroTargeted) << c.what;
    EXPECT_NEAR(z.transform().rotation(), c.facing, 0.5f) << c.what;
  }
}

// Between choices the zombie walks straight on; it looks again a little over a second later.
TEST(Enemy, WalksAlongItsFacingAndLooksForBuildingsAboutOnceASecond) {
  WaveFixture f;
  Building& target = PlacedBuilding(f, {0, 10});
  Enemy& z = f.Zombie({0, 0});
  f.Seconds(0.5f);
  // Half a unit in half a second: this zombie walks one unit a second, which the target's later
  // height of 61/60 relies on.
  EXPECT_NEAR(z.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(z.transform().position().x, 0.0f, 1e-3f);
  // Where the zombie will stand when it looks again, a second after its first look.
  target.transform().SetPosition({-10, 61.0f / 60.0f});
  // This brings the total to 0.9 seconds, just short of the next look; the 0.2 seconds after it
  // carry the test past that look.
  f.Seconds(0.4f);
  EXPECT_NEAR(z.transform().rotation(), 90.0f, 1e-3f) << "still on its old course";
  f.Seconds(0.2f);
  EXPECT_NEAR(z.transform().rotation(), 180.0f, 0.5f);
}

// The walking axis and the health bar's turn are set when the zombie turns, not every frame: a
// turn must carry both along.
TEST(Enemy, AfterATurnItWalksTheNewCourseWithItsHealthBarUpright) {
  WaveFixture f;
  GameObject& hero = Hero(f, {0, 20});
  Enemy& z = f.Zombie({0, 0});
  // As a child the bar would turn with the zombie, which faces 90 degrees after the first frame. A
  // world rotation of 0 therefore means that the turn was cancelled out.
  GameObject& bar = f.scene().CreateObject("HealthBar", &z.gameObject());
  bar.AddComponent<Canvas>().renderMode = CanvasMode::World;
  f.Frames(1);
  EXPECT_NEAR(bar.transform().rotation(), 0.0f, 1e-3f);
  hero.transform().SetPosition({-20, z.transform().position().y});
  f.Frames(1);
  // Taken after the turning frame, so the half unit measured below belongs to the new course
  // alone.
  const Vec2 turnedAt = z.transform().position();
  f.Seconds(0.5f);
  EXPECT_NEAR(z.transform().rotation(), 180.0f, 0.5f);
  EXPECT_NEAR(z.transform().position().x, turnedAt.x - 0.5f, 0.05f) << "walks the new course";
  EXPECT_NEAR(z.transform().position().y, turnedAt.y, 0.01f);
  EXPECT_NEAR(bar.transform().rotation(), 0.0f, 1e-3f) << "the bar stays level";
}

TEST(Enemy, AnimatedKindsStayUprightAndMirrorToFaceLeft) {
  WaveFixture f;
  Hero(f, {-5, -5});
  Enemy& z = f.Zombie({0, 0});
  GameObject& skin = f.scene().CreateObject("Skin", &z.gameObject());
  // Unequal sizes, neither of them 1, show that mirroring flips the sign of x and keeps both
  // magnitudes.
  skin.transform().SetLocalScale({2, 3});
  z.skinTransform = &skin;
  f.Frames(1);
  EXPECT_NEAR(z.transform().rotation(), 225.0f, 1e-3f);
  EXPECT_NEAR(skin.transform().rotation(), 0.0f, 1e-3f);
  EXPECT_EQ(skin.transform().localScale(), Vec2(-2, 3));
  f.game().player->transform().SetPosition({5, 1});
  f.Frames(1);
  EXPECT_EQ(skin.transform().localScale(), Vec2(2, 3));
}

TEST(Enemy, KindsWithoutAnAnimatorRockBetweenZeroAndFifteenDegrees) {
  WaveFixture f;
  // The row's template itself is altered, before the zombie is made from it, so the copy comes
  // with a skin and without an animator. The cast is needed because the fixture hands the template
  // out as const.
  GameObject& tmpl = const_cast<GameObject&>(f.rowTemplate(4));
  tmpl.GetComponent<Enemy>()->isAnimated = false;
  f.scene().CreateObject("Skin", &tmpl);
  tmpl.GetComponent<Enemy>()->skinTransform = tmpl.transform().child(0);
  Enemy& z = f.Zombie({0, 0}, 100.0f, 4);
  // Both start outside the expected band on the wrong side, so the first sample replaces them.
  float low = 90.0f;
  float high = -90.0f;
  for (int frame = 0; frame < 180; ++frame) {
    f.Frames(1);
    const float a = z.skinTransform->transform().localRotation();
    // Folds angles above 180 to negative ones: a skin a little below zero may read 359.8, which
    // becomes -0.2 and does not count as a huge swing.
    const float signedAngle = a > 180.0f ? a - 360.0f : a;
    low = std::min(low, signedAngle);
    high = std::max(high, signedAngle);
  }
  EXPECT_GT(high, 14.5f);
  EXPECT_LT(high, 15.5f);
  EXPECT_LT(low, 0.5f);
  EXPECT_GT(low, -0.5f);
}

TEST(Enemy, HitsOnlyOneOfTwoTouchedBuildingsEveryHalfSecond) {
  WaveFixture f;
  // A gap a little narrower than the zombie: it stays wedged between the two, touching both.
  Building& left = PlacedBuilding(f, {-0.78f, 0});
  // The inner walls stand at -0.28 and 0.28, a gap of 0.56. This building has its collider on a
  // child, so a hit on it has to reach the Building on the parent.
  Building& right = PlacedBuilding(f, {0.78f, 0}, {1, 1}, true);
  Enemy& z = f.Zombie({0, 0});
  z.speed = 0.0f;
  f.Frames(3);  // two physics steps: the contact begins in the first
  // The losses are summed because the test does not fix which of the two is struck.
  const float firstHit = (100.0f - left.health) + (100.0f - right.health);
  EXPECT_FLOAT_EQ(firstHit, 5.0f) << "the first hit lands on the first contact";
  f.Seconds(2.0f);
  const float dealt = (100.0f - left.health) + (100.0f - right.health);
  // Four more half seconds after the first hit allow 5 + 4 x 5 = 25; the lower bound leaves room
  // for one hit falling just outside. A timer per building would come to about 50.
  EXPECT_GE(dealt, 20.0f);
  EXPECT_LE(dealt, 25.0f) << "one hit per half second in all, not one per building";
}

TEST(Enemy, HitsSoldiersAndTheHeroThroughTheirOwnHealth) {
  WaveFixture f;
  f.Night();  // no healing by day to blur the hero's loss
  GameObject& soldier = f.scene().CreateObject("Soldier");
  soldier.SetTag("Soldier");
  soldier.SetLayer(layers::kSoldiers);
  soldier.transform().SetPosition({0, 5.5f});
  soldier.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Kinematic);
  soldier.AddComponent<Collider2D>().SetCircle(0.3f);
  PlayerNPC& npc = soldier.AddComponent<PlayerNPC>();
  npc.hp = 55.0f;
  GameObject& hero = Hero(f, {0, -5.5f});
  hero.SetLayer(layers::kHero);
  hero.AddComponent<Collider2D>().SetCircle(0.3f);
  PlayerHp& hp = hero.AddComponent<PlayerHp>();
  // Each zombie stands 0.5 from its victim, close enough to overlap from the start, and ten units
  // from the other zombie, so the two fights stay apart.
  Enemy& a = f.Zombie({0, 5.0f});
  Enemy& b = f.Zombie({0, -5.0f});
  a.speed = b.speed = 0.0f;
  // Shorter than the half second between hits, so exactly one hit of 5 is expected on each victim.
  f.Seconds(0.3f);
  EXPECT_FLOAT_EQ(npc.hp, 50.0f);
  EXPECT_FLOAT_EQ(hp.hp, hp.maxHp - 5.0f);
}

TEST(Enemy, AnOverkillDiesOnce) {
  WaveFixture f;
  f.Night();
  Enemy& z = f.Zombie({0, 0}, 10.0f);
  f.spawner().enemies.emplace_back(&z);
  f.spawner().enemiesToSpawn = 5;
  f.Frames(1);
  z.TakeDamage(1000.0f);
  // The object outlives its death until the frame ends, so this second call and the reads below
  // are still valid. After the next frame z must not be used.
  z.TakeDamage(1000.0f);
  EXPECT_TRUE(z.isDed);
  EXPECT_EQ(f.spawner().destroyedEnemies, 1);
  EXPECT_EQ(f.game().stats.zombiesKilled, 1);
  EXPECT_EQ(DeathEffects(f), 1);
  // The payout is a matter of chance, so 0 and 1 are both right; 2 would mean that the death was
  // paid twice.
  EXPECT_LE(CurrencyManager::_instance->essences, 1);
  EXPECT_LT(z.hp, 0.0f) << "later damage still lowers a dead zombie's health";
  f.Frames(1);
  EXPECT_EQ(f.scene().FindWithTag("Enemy"), nullptr) << "its object is gone at the end of the frame";
}

TEST(Enemy, PaysEssenceOnlyAtNightAboutOnceInThreeDeaths) {
  for (bool night : {false, true}) {
    WaveFixture f;
    if (night) f.Night();
    // Each zombie has 1 health and takes 2, so one call kills it, and no frame has to pass between
    // deaths.
    for (int i = 0; i < 300; ++i) f.Zombie({0, 0}, 1.0f).TakeDamage(2.0f);
    EXPECT_EQ(f.game().stats.zombiesKilled, 300);
    const int essence = CurrencyManager::_instance->essences;
    if (night) {
      // The drop is random: the bounds accept between 20 and 40 percent of the 300 deaths.
      EXPECT_GT(essence, 60);
      EXPECT_LT(essence, 120);
    } else {
      EXPECT_EQ(essence, 0);
    }
  }
}

TEST(Enemy, SlowSetsTheSameSpeedOnEveryHit) {
  WaveFixture f;
  f.upgrades().slow.level = 5;
  f.upgrades().SetSlow();
  ASSERT_EQ(f.upgrades().slow.bonus, 15);
  Enemy& z = f.Zombie({0, 0});
  z.speed = 2.0f;
  f.Frames(1);
  z.Slow();
  // A bonus of 15 takes 15 percent off: 2.0 x 0.85 = 1.7. If hits compounded, three of them would
  // leave about 1.23.
  EXPECT_FLOAT_EQ(z.speed, 1.7f);
  z.Slow();
  z.Slow();
  EXPECT_FLOAT_EQ(z.speed, 1.7f);
}

TEST(Enemy, BurningKillsAnUnhurtZombieInAboutTenSeconds) {
  WaveFixture f;
  Enemy& z = f.Zombie({0, 0}, 250.0f);
  z.speed = 0.0f;
  f.Frames(1);
  f.clock().StartRoutine(z.Burn(), &z.gameObject());
  // No frame has passed since the routine was started. The step takes 2.5, a hundredth of 250, so
  // about a hundred such steps kill the zombie.
  EXPECT_FLOAT_EQ(z.hp, 247.5f) << "the first step burns at once";
  // The reference turns false once the zombie is destroyed, which lets the end of the test check
  // for its removal without touching z.
  const Ref<Enemy> zombie(&z);
  f.Seconds(9.7f);
  ASSERT_TRUE(zombie);
  EXPECT_FALSE(z.isDed);
  f.Seconds(0.6f);
  EXPECT_FALSE(zombie) << "dead and gone";
  EXPECT_EQ(f.game().stats.zombiesKilled, 1);
}

}  // namespace
}  // namespace nk::testing
