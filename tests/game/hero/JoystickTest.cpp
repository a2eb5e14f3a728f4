// The sticks turn a finger's place over the background into an input vector, through the real
// interface input path: a touch pressed on the stick and dragged.
#include <gtest/gtest.h>

#include <cmath>

#include "HeroFixture.h"

namespace nk::testing {
namespace {

// Presses a touch on a stick, drags it and compares the stick's input vector, handle place and
// animator state with what that place should give. Most drags are given as pixel offsets from the
// stick's centre; the sector tests use angles measured clockwise from straight up, so 90 degrees
// at length 80 is (80, 0). A later move of the same finger needs a frame before the stick is read
// again.
Vec2 Degrees(float fromUp, float length) {
  const float a = fromUp * 0.017453292f;
  return {std::sin(a) * length, std::cos(a) * length};
}

// One drag and its outcome. With a radius of 100 the input is the offset divided by 100, unless
// the dead zone, the rim or the axis option changes it.
struct DragCase {
  const char* name;
  Vec2 offset;  // pixels from the centre (radius 100)
  AxisOptions axis;
  Vec2 input;
};

class StickDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(StickDrag, GivesTheInputOfItsPlace) {
  HeroFixture f;
  const DragCase& c = GetParam();
  f.move->axisOptions = c.axis;
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + c.offset);
  EXPECT_NEAR(f.move->input.x, c.input.x, 1e-4f);
  EXPECT_NEAR(f.move->input.y, c.input.y, 1e-4f);
  // HasInput must agree with the vector: false for the dead zone row, true for the rest.
  EXPECT_EQ(f.move->HasInput(), c.input != Vec2{});
  // The handle follows, up to the rim.
  const Vec2 handle = f.move->handle->anchoredPosition;
  // For the offset (300, 400), of length 500, the input is cut to (0.6, 0.8), so the handle rests
  // at (60, 80) and not under the finger.
  EXPECT_NEAR(handle.x, c.input.x * 100.0f, 1e-2f);
  EXPECT_NEAR(handle.y, c.input.y * 100.0f, 1e-2f);
}

// The offset (6, 6) is about 0.085 of the radius and reads as zero. The one-axis rows drop the
// other component: (40, 50) gives (0.4, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, StickDrag,
    ::testing::Values(DragCase{"deadZone", {6.0f, 6.0f}, AxisOptions::Both, {0.0f, 0.0f}},
                      DragCase{"halfway", {30.0f, -40.0f}, AxisOptions::Both, {0.3f, -0.4f}},
                      DragCase{"edge", {0.0f, 100.0f}, AxisOptions::Both, {0.0f, 1.0f}},
                      DragCase{"beyondEdge", {300.0f, 400.0f}, AxisOptions::Both, {0.6f, 0.8f}},
                      DragCase{"horizontalOnly", {40.0f, 50.0f}, AxisOptions::Horizontal, {0.4f, 0.0f}},
                      DragCase{"verticalOnly", {40.0f, -50.0f}, AxisOptions::Vertical, {0.0f, -0.5f}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST(StickSnap, SnapsEachAxisBySector) {
  HeroFixture f;
  f.move->snapX = true;
  f.move->snapY = true;
  // 30 degrees right of straight up: mostly up, yet past the 22.5-degree cone.
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Degrees(30.0f, 80.0f));
  // The offset is about (40, 69), yet both axes give a full 1: a snapped axis reports a direction,
  // not a share of the radius.
  EXPECT_FLOAT_EQ(f.move->Horizontal(), 1.0f);
  EXPECT_FLOAT_EQ(f.move->Vertical(), 1.0f);
  // The finger is still down, so a move is enough. At 20 degrees it is inside the cone around
  // straight up, and the horizontal axis drops to 0.
  Input::PointerMove(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre + Degrees(20.0f, 80.0f));
  f.Frames(1);
  EXPECT_FLOAT_EQ(f.move->Horizontal(), 0.0f);
  EXPECT_FLOAT_EQ(f.move->Direction().y, 1.0f);
  // Mostly sideways: the vertical axis snaps to 0.
  Input::PointerMove(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre + Degrees(-100.0f, 80.0f));
  f.Frames(1);
  EXPECT_FLOAT_EQ(f.move->Horizontal(), -1.0f);
  EXPECT_FLOAT_EQ(f.move->Vertical(), 0.0f);
}

// The offset (-20, 90) is about 12.5 degrees from straight up, where a two-axis stick would snap
// horizontal to 0. With one axis the sectors don't apply and the sign alone gives -1.
TEST(StickSnap, OneAxisSticksSnapBySignOnly) {
  HeroFixture f;
  f.move->axisOptions = AxisOptions::Horizontal;
  f.move->snapX = true;
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{-20.0f, 90.0f});
  EXPECT_FLOAT_EQ(f.move->Horizontal(), -1.0f);
  EXPECT_FLOAT_EQ(f.move->Vertical(), 0.0f);
}

TEST(StickRelease, ReturnsToIdleAndKeepsSettingsNonNegative) {
  HeroFixture f;
  f.Drag(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre, HeroFixture::kMoveCentre + Vec2{50.0f, 0.0f});
  f.Lift(HeroFixture::kMoveTouch, HeroFixture::kMoveCentre + Vec2{50.0f, 0.0f});
  EXPECT_EQ(f.move->input, Vec2{});
  EXPECT_EQ(f.move->handle->anchoredPosition, Vec2{});
  EXPECT_FALSE(f.move->heldByPointer());
  // The setters keep the size and drop the sign, so -0.2 is stored as 0.2 and not cut to 0.
  f.move->SetDeadZone(-0.2f);
  f.move->SetHandleRange(-0.5f);
  EXPECT_FLOAT_EQ(f.move->DeadZone(), 0.2f);
  EXPECT_FLOAT_EQ(f.move->HandleRange(), 0.5f);
}

// The finger stays down throughout, so the raw input is there by day as well; HasInput and the
// look change with the time of day alone. Each switch is followed by a frame before the animator
// is read.
TEST(AimStick, CountsOnlyAtNightAndTogglesItsLook) {
  HeroFixture f;
  f.Drag(HeroFixture::kAimTouch, HeroFixture::kAimCentre, HeroFixture::kAimCentre + Vec2{60.0f, 0.0f});
  EXPECT_NE(f.aim->input, Vec2{});
  EXPECT_FALSE(f.aim->HasInput());
  EXPECT_EQ(f.aim->animator->currentState(), "Hidden");
  f.SetNight(true);
  f.Frames(1);
  EXPECT_TRUE(f.aim->HasInput());
  EXPECT_EQ(f.aim->animator->currentState(), "Shown");
  f.SetNight(false);
  f.Frames(1);
  EXPECT_EQ(f.aim->animator->currentState(), "Hidden");
}

}  // namespace
}  // namespace nk::testing
