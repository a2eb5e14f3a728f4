// The camera follows the hero, pinches and scrolls within its zoom limits.
#include <gtest/gtest.h>

#include "HeroFixture.h"

namespace nk::testing {
namespace {

constexpr int kFingerA = 7;
constexpr int kFingerB = 8;

// Both fingers go down before the same frame, so a later Spread is measured from the distance they
// have here.
void TwoFingers(HeroFixture& f, Vec2 a, Vec2 b) {
  Input::PointerDown(kFingerA, a);
  Input::PointerDown(kFingerB, b);
  f.Frames(1);
}

void Spread(HeroFixture& f, Vec2 a, Vec2 b) {
  Input::PointerMove(kFingerA, a);
  Input::PointerMove(kFingerB, b);
  f.Frames(1);
}

TEST(Pinch, SpreadingByAHundredPixelsZoomsInByOneWithinTheLimit) {
  HeroFixture f;
  // The distance grows from 200 to 300 pixels, so the size drops from 5 to 4. The next 300 pixels
  // would bring it to 1, but it stops at the limit of 3.
  TwoFingers(f, {500, 400}, {700, 400});
  Spread(f, {450, 400}, {750, 400});
  EXPECT_NEAR(f.camera->orthographicSize, 4.0f, 1e-4f);
  Spread(f, {300, 400}, {900, 400});
  EXPECT_FLOAT_EQ(f.camera->orthographicSize, 3.0f);
  // Pinching back zooms out.
  Spread(f, {400, 400}, {800, 400});
  // Closing from 600 to 400 pixels adds 2 to the limited size of 3; what was cut off at the limit
  // is not owed back.
  EXPECT_NEAR(f.camera->orthographicSize, 5.0f, 1e-4f);
}

TEST(Pinch, APinchBegunOnTheInterfaceDoesNotZoom) {
  HeroFixture f;
  // The first finger lands on a button, the second one a frame later on the map.
  Input::PointerDown(kFingerA, f.button->GetComponent<RectTransform>()->ScreenCentre());
  f.Frames(1);
  Input::PointerDown(kFingerB, {700, 400});
  f.Frames(1);
  Spread(f, f.button->GetComponent<RectTransform>()->ScreenCentre(), {900, 400});
  EXPECT_FLOAT_EQ(f.camera->orthographicSize, 5.0f);
}

TEST(Scroll, ANotchZoomsBySpeedTimesFrameTime) {
  HeroFixture f;
  // One notch is 30 / 60 = 0.5, so the size goes from 5 to 4.5. A hundred notches back would add
  // 50 and stop at 8.
  f.cameraManager->zoomSpeed = 30.0f;
  Input::Scroll(1.0f);
  f.Frames(1);
  EXPECT_NEAR(f.camera->orthographicSize, 5.0f - 30.0f * HeroFixture::kFrame, 1e-4f);
  Input::Scroll(-100.0f);
  f.Frames(1);
  EXPECT_FLOAT_EQ(f.camera->orthographicSize, 8.0f);
}

TEST(Follow, TheViewStaysOnTheHeroWhateverIsDragged) {
  HeroFixture f;
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{100.0f, 0.0f});
  Input::PointerMove(0, {600, 300});
  Input::PointerDown(0, {600, 300});
  f.Frames(1);
  for (int i = 0; i < 30; ++i) {
    Input::PointerMove(0, {600.0f - 10.0f * static_cast<float>(i), 300.0f + 5.0f * static_cast<float>(i)});
    f.Frames(1);
    const Vec2 expected = f.hero->transform().position() + Vec2{0.0f, -0.5f};
    ASSERT_NEAR(Vec2::Distance(f.camera->position(), expected), 0.0f, 1e-4f) << "frame " << i;
  }
  // Without this, a hero that stood still would let the test pass without the camera having
  // followed anything.
  EXPECT_GT(f.hero->transform().position().x, 1.0f);
}

}  // namespace
}  // namespace nk::testing
