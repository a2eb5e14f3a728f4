// Walking, facing, aiming and firing of the hero, driven through the sticks.
#include <gtest/gtest.h>

#include <vector>

#include "HeroFixture.h"

namespace nk::testing {
namespace {

// Feeds touches, keys and pointer moves to the hero, runs frames and reads back the body's
// velocity, the rotation, the animation and the number of arrows. The angle function is checked
// alone first, as the later tests express facing in its terms: 0 is right, 90 is up. Tests that
// expect arrows switch to night before they aim, because by day the aim stick has no effect. Fire
// rate is measured by a helper that holds the stick and notes the frames in which the arrow count
// rises.
TEST(Facing, AngleBetweenTwoPoints) {
  struct Case {
    Vec2 a, b;
    float degrees;
  };
  // The angle is that of a minus b: (3, 4) less (2, 3) is (1, 1), so 45 degrees, and (0, 0) less
  // (1, 0) points left, so 180. Equal points have no direction and give 0.
  for (const Case& c : {Case{{0, 1}, {0, 0}, 90.0f}, Case{{0, 0}, {1, 0}, 180.0f}, Case{{1, 0}, {0, 0}, 0.0f},
                        Case{{0, -2}, {0, 0}, -90.0f}, Case{{3, 4}, {2, 3}, 45.0f}, Case{{0, 0}, {0, 0}, 0.0f}}) {
    EXPECT_NEAR(PlayerMovement::AngleBetweenTwoPoints(c.a, c.b), c.degrees, 1e-4f) << c.a.x << "," << c.a.y;
  }
}

TEST(Walking, MovesAtFiveUnitsPerSecondAndFacesTheWay) {
  HeroFixture f;
  // The hero starts facing up, so a rotation of 0 after the drag to the right proves that it
  // turned.
  f.hero->transform().SetRotation(90.0f);
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{100.0f, 0.0f});
  f.Frames(1);
  EXPECT_NEAR(f.body->velocity().x, 5.0f, 1e-4f);
  EXPECT_NEAR(f.body->velocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(f.hero->transform().rotation(), 0.0f, 1e-3f);
  const float x = f.hero->transform().position().x;
  f.Seconds(1.0f);
  // The tolerance of 0.15 units equals 0.03 seconds of walking at this speed.
  EXPECT_NEAR(f.hero->transform().position().x - x, 5.0f, 0.15f);
  Animator& animator = *f.hero->GetComponent<Animator>();
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(animator.currentState(), "WalkDay");
}

TEST(Walking, ReleaseStopsTheBodyAndShowsTheStillImage) {
  HeroFixture f;
  f.SetNight(true);
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{0.0f, 100.0f});
  f.Frames(3);
  EXPECT_EQ(f.hero->GetComponent<Animator>()->currentState(), "WalkNight");
  f.Lift(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre + Vec2{0.0f, 100.0f});
  EXPECT_EQ(f.body->velocity(), Vec2{});
  // The place is taken once the body has stopped; ten more frames must leave it exactly equal,
  // with no drift.
  const Vec2 at = f.hero->transform().position();
  f.Frames(10);
  EXPECT_EQ(f.hero->transform().position(), at);
  // Standing still is shown by the sprite with the animator off, not by an animation state of its
  // own.
  EXPECT_FALSE(f.hero->GetComponent<Animator>()->enabled());
  EXPECT_EQ(f.sprite->sprite, "hero.night.stand");
}

TEST(Walking, KeysDeflectTheMoveStickAndLettingGoStops) {
  HeroFixture f;
  Input::KeyDown('w');
  Input::KeyDown(keys::kRight);
  f.Frames(3);
  // Two keys together give a direction of length 1, not (1, 1). Each axis gets about 3.54, and the
  // diagonal speed stays 5.
  const float diagonal = 5.0f * 0.70710677f;
  EXPECT_NEAR(f.body->velocity().x, diagonal, 1e-3f);
  EXPECT_NEAR(f.body->velocity().y, diagonal, 1e-3f);
  EXPECT_NEAR(f.hero->transform().rotation(), 45.0f, 1e-3f);
  Input::KeyUp('w');
  Input::KeyUp(keys::kRight);
  f.Frames(1);
  EXPECT_EQ(f.move->input, Vec2{});
  EXPECT_EQ(f.body->velocity(), Vec2{});
}

// The move stick points down and the aim stick right. A rotation still at 270 shows that the move
// stick alone decides the facing, and two seconds would be time for shots if the aim stick
// counted.
TEST(Aiming, TheAimStickDoesNothingByDay) {
  HeroFixture f;
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{0.0f, -100.0f});
  f.Drag(HeroFixture::kAimTouch, HeroFixture::kAimCentre, HeroFixture::kAimCentre + Vec2{100.0f, 0.0f});
  f.Seconds(2.0f);
  EXPECT_EQ(f.ArrowCount(), 0);
  EXPECT_NEAR(f.hero->transform().rotation(), 270.0f, 1e-3f);
}

// An upward pull of 30 pixels fires but leaves the hero facing right; at 50 pixels it turns to 90
// degrees. The threshold for turning lies between the two, above the one for firing.
TEST(Aiming, ASmallDeflectionFiresWithoutTurningALargerOneTurns) {
  HeroFixture f;
  f.SetNight(true);
  f.hero->transform().SetRotation(0.0f);
  f.Drag(HeroFixture::kAimTouch, HeroFixture::kAimCentre, HeroFixture::kAimCentre + Vec2{0.0f, 30.0f});
  f.Seconds(1.0f);
  EXPECT_EQ(f.ArrowCount(), 1);
  EXPECT_NEAR(f.hero->transform().rotation(), 0.0f, 1e-3f);
  Input::PointerMove(HeroFixture::kAimTouch, HeroFixture::kAimCentre + Vec2{0.0f, 50.0f});
  f.Frames(2);
  EXPECT_NEAR(f.hero->transform().rotation(), 90.0f, 1e-3f);
  f.Seconds(0.5f);
  EXPECT_EQ(f.ArrowCount(), 2);
}

// Seconds between the arrows of a held aim stick over a few shots.
std::vector<float> ShotIntervals(HeroFixture& f, int shots) {
  f.SetNight(true);
  f.Drag(HeroFixture::kAimTouch, HeroFixture::kAimCentre, HeroFixture::kAimCentre + Vec2{100.0f, 0.0f});
  std::vector<float> times;
  // Arrows that appeared during the drag are counted here, so they aren't taken for the first
  // timed shot.
  int seen = f.ArrowCount();
  // Five intervals need six shot times, hence the "<=". The limit of 600 frames ends the loop if
  // the stick stops firing; the result is then shorter, which the caller checks.
  for (int frame = 0; frame < 600 && static_cast<int>(times.size()) <= shots; ++frame) {
    f.Frames(1);
    if (f.ArrowCount() > seen) times.push_back(static_cast<float>(frame) * HeroFixture::kFrame);
    // Taken anew in each frame, so a fall in the count does not hide the next shot.
    seen = f.ArrowCount();
  }
  std::vector<float> intervals;
  for (size_t i = 1; i < times.size(); ++i) intervals.push_back(times[i] - times[i - 1]);
  return intervals;
}

TEST(Aiming, FireIntervalFollowsTheAttackSpeedBonus) {
  struct Case {
    int level;  // 5 % per level
    float interval;
  };
  // The base rate is 1.5 shots a second. Level 10 adds 50 %, which makes 2.25 shots a second and
  // an interval of about 0.444 seconds.
  for (const Case& c : {Case{0, 1.0f / 1.5f}, Case{10, 1.0f / 2.25f}}) {
    HeroFixture f;
    f.upgrades().atkSpeed.level = c.level;
    // The level is written straight into its field, so SetAll runs before the interval is read.
    f.upgrades().SetAll();
    EXPECT_NEAR(f.shooter->FireInterval(), c.interval, 1e-5f);
    const std::vector<float> intervals = ShotIntervals(f, 5);
    ASSERT_EQ(intervals.size(), 5u) << "level " << c.level;
    // One interval plus at most the wait for the next frame and physics step.
    for (float seconds : intervals) {
      EXPECT_GE(seconds, c.interval - 1e-3f) << "level " << c.level;
      EXPECT_LE(seconds, c.interval + 0.04f) << "level " << c.level;
    }
  }
}

TEST(Pointer, TheHeroTurnsToThePointerAndTheHeldButtonFiresAtNight) {
  HeroFixture f;
  f.SetNight(true);
  // Pointer places are in screen pixels, so the point three units above the hero is converted
  // through the camera.
  const Vec2 above = f.camera->WorldToScreen(f.hero->transform().position() + Vec2{0.0f, 3.0f});
  Input::PointerMove(0, above);
  Input::PointerDown(0, above);
  f.Seconds(0.5f);
  EXPECT_NEAR(f.hero->transform().rotation(), 90.0f, 0.5f);
  EXPECT_EQ(f.ArrowCount(), 1);
  Input::PointerUp(0, above);
  // Over the interface the pointer neither turns the hero nor fires.
  const Vec2 onButton = f.button->GetComponent<RectTransform>()->ScreenCentre();
  Input::PointerMove(0, onButton);
  Input::PointerDown(0, onButton);
  f.Seconds(1.0f);
  // The button lies elsewhere on the screen, so an unchanged angle and arrow count show that the
  // interface kept the pointer to itself.
  EXPECT_NEAR(f.hero->transform().rotation(), 90.0f, 0.5f);
  EXPECT_EQ(f.ArrowCount(), 1);
}

TEST(Pointer, OffThePhoneTheMoveStickIsHiddenAndTheHeroStays) {
  HeroFixture f(false);
  EXPECT_FALSE(f.move->gameObject().activeInHierarchy());
  const Vec2 at = f.hero->transform().position();
  // Both ways of moving are tried, a touch where the stick would be and a key, because the keys
  // also work through the stick.
  Input::PointerDown(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre);
  Input::KeyDown('d');
  f.Seconds(0.5f);
  EXPECT_EQ(f.move->input, Vec2{});
  EXPECT_EQ(f.hero->transform().position(), at);
}

}  // namespace
}  // namespace nk::testing
