/*
 * Checks the conversion between screen pixels and world units, the rectangle a camera shows, and
 * which camera counts as the main one. The camera is moved and resized after the fixture has
 * loaded the scene, and no frame is run before the results are read, so they must follow from its
 * current values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/GameObject.h"

namespace nk {
namespace {

using testing::UiFixture;

struct CameraCase {
  Vec2 screen;
  Vec2 position;
  // Half the height of the view in world units: 5 on a 720 pixel screen gives 720 / 10 = 72 pixels
  // per unit.
  float size;
  Vec2 pixel;
  Vec2 world;  // where `pixel` lands
};

class CameraCases : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraCases, ConvertsBothWaysAndRoundTrips) {
  const CameraCase& c = GetParam();
  UiFixture f({}, c.screen);
  f.camera->transform().SetPosition(c.position);
  f.camera->orthographicSize = c.size;
  const Vec2 world = f.camera->ScreenToWorld(c.pixel);
  EXPECT_NEAR(world.x, c.world.x, 1e-4f);
  EXPECT_NEAR(world.y, c.world.y, 1e-4f);
  const Vec2 back = f.camera->WorldToScreen(world);
  // Looser than the world check because the unit is smaller: 1e-4 world units are already 0.0072
  // pixels at 72 per unit.
  EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
  EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraCases,
                         ::testing::Values(CameraCase{{1280, 720}, {0, 0}, 5, {640, 360}, {0, 0}},
                                           CameraCase{{1280, 720}, {0, 0}, 5, {0, 0}, {-640.0f / 72, -5}},
                                           CameraCase{{1280, 720}, {3, -2}, 5, {1280, 720}, {3 + 640.0f / 72, 3}},
                                           CameraCase{{800, 600}, {-7, 1}, 8, {100, 500}, {-7 - 300.0f / 37.5f, 1 + 200.0f / 37.5f}},
                                           // Off-screen points convert too (sim taps outside the view).
                                           CameraCase{{1280, 720}, {0, 0}, 2.5f, {-144, 900}, {-784.0f / 144, 540.0f / 144}}));

TEST(Camera, ViewRectSpansTheScreenAspect) {
  UiFixture f({}, {1000, 500});
  f.camera->transform().SetPosition({10, -4});
  f.camera->orthographicSize = 3;
  // Size 3 makes the view 6 high, and the 2:1 screen makes it 12 wide, centred on (10, -4).
  const Rect view = f.camera->ViewRect();
  EXPECT_NEAR(view.min.x, 4, 1e-5f);
  EXPECT_NEAR(view.max.x, 16, 1e-5f);
  EXPECT_NEAR(view.min.y, -7, 1e-5f);
  EXPECT_NEAR(view.max.y, -1, 1e-5f);
}

TEST(Camera, MainIsTheFirstShownCamera) {
  Camera* second = nullptr;
  // The fixture makes its own camera before it calls this builder, so `second` comes later in the
  // scene.
  UiFixture f([&](Scene& s) { second = &s.CreateObject("second").AddComponent<Camera>(); });
  EXPECT_EQ(Camera::main(f.scene()), f.camera);
  f.camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(f.scene()), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(f.scene()), nullptr);
}

}  // namespace
}  // namespace nk
