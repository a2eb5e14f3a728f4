#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "UiFixture.h"
#include "platform/GameObject.h"

namespace nk {
namespace {

using testing::UiFixture;

// Allows a thousandth of a pixel on each axis. `what` tells the calls apart, since a failure is
// reported at the lines in here.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct LayoutCase {
  const char* name;
  Vec2 screen;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 bottomLeft, topRight;  // expected, in screen pixels
};

class LayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCases, PlacesTheRectangleInScreenPixels) {
  const LayoutCase& c = GetParam();
  RectTransform* rect = nullptr;
  UiFixture f(
      [&](Scene& s) {
        // The fixture is still being constructed at this point, so the canvas is looked up by name
        // and not through `f`.
        GameObject& o = s.CreateObject("e", s.FindByName("Canvas"));
        rect = &o.AddComponent<RectTransform>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
      },
      c.screen);
  // Corner 0 is the bottom-left and corner 2 the top-right; the tests here rely on that order.
  const auto corners = rect->ScreenFrame().Corners();
  ExpectNear(corners[0], c.bottomLeft, "bottom-left");
  ExpectNear(corners[2], c.topRight, "top-right");
}

INSTANTIATE_TEST_SUITE_P(
    Rects, LayoutCases,
    ::testing::Values(
        LayoutCase{"centred", {1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
        LayoutCase{"top-right corner, pivot at its own top-right, inset",
                   {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1170, 650}, {1270, 700}},
        LayoutCase{"stretched with a margin", {1280, 720}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10}, {1260, 710}},
        LayoutCase{"bottom band stretched across", {1280, 720}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {0, 5}, {1280, 65}},
        // 1080 pixels high: one canvas unit is 1.5 pixels and the canvas is 1280×720 units wide.
        LayoutCase{"scaled by height", {1920, 1080}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100}, {960, 465}, {1260, 615}},
        // A wider window keeps the height in units and gains width: 2160/1080·720 = 1440 units.
        LayoutCase{"wide window, right edge", {2160, 1080}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}, {2010, 465}, {2160, 615}},
        // Narrower than 16:9 the width decides: 720/1280 = 0.5625 pixels a unit, so a panel 1280
        // units wide spans the upright screen exactly instead of running off both sides.
        LayoutCase{"upright screen, full-width panel", {720, 1280}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 100}, {0, 611.875f}, {720, 668.125f}},
        LayoutCase{"squarish window, right edge", {800, 900}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}, {737.5f, 418.75f}, {800, 481.25f}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      std::string n = info.param.name;
      for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return n;
    });

TEST(Layout, ChildrenFollowTheirParentAndRotateWithIt) {
  RectTransform* dial = nullptr;
  RectTransform* hand = nullptr;
  UiFixture f([&](Scene& s) {
    GameObject& d = s.CreateObject("dial", s.FindByName("Canvas"));
    dial = &d.AddComponent<RectTransform>();
    dial->Place({0, 0}, {150, 150}, {100, 100});
    dial->pivot = {0.5f, 0.5f};  // turns about its centre, at (150, 150)
    GameObject& h = s.CreateObject("hand", &d);
    hand = &h.AddComponent<RectTransform>();
    hand->Place({0.5f, 1.0f}, {0, 0}, {10, 20});  // hangs from the dial's top edge
    hand->pivot = {0.5f, 0.0f};
  });
  // The dial's top edge is at y = 200 and the hand stands on it 20 high, so its centre is at 210,
  // 60 above the turning point.
  ExpectNear(hand->ScreenFrame().Centre(), {150, 210}, "upright");
  dial->transform().SetLocalRotation(-90.0f);  // a quarter turn clockwise: the top goes right
  // The turn carries the offset (0, 60) to (60, 0), giving (210, 150).
  ExpectNear(hand->ScreenFrame().Centre(), {210, 150}, "turned");
  // A turn of -90 degrees is reported as 270.
  EXPECT_NEAR(hand->ScreenFrame().Rotation(), 270.0f, 1e-3f);
  // The turned hand covers x from 200 to 220 and y from 145 to 155. This point would miss it if
  // the box had moved without turning.
  EXPECT_TRUE(hand->ScreenFrame().Contains({215, 151}));
  EXPECT_FALSE(hand->ScreenFrame().Contains({150, 210}));
}

TEST(Layout, WorldCanvasesFollowTheirObjectThroughTheCamera) {
  RectTransform* bar = nullptr;
  RectTransform* panel = nullptr;
  GameObject* building = nullptr;
  UiFixture f([&](Scene& s) {
    building = &s.CreateObject("building");
    building->transform().SetPosition({2, 1});
    GameObject& barCanvas = s.CreateObject("hpCanvas", building);
    // Added to the building's (2, 1) this puts the bar at (2, 2) in the world.
    barCanvas.transform().SetLocalPosition({0, 1});
    bar = &barCanvas.AddComponent<RectTransform>();
    bar->sizeDelta = {100, 10};
    Canvas& c = barCanvas.AddComponent<Canvas>();
    c.renderMode = CanvasMode::World;
    // At 72 pixels per world unit, one canvas unit becomes 0.72 pixels.
    c.worldUnitsPerUnit = 0.01f;
    // A panel under a plain child of the canvas: placed at that child's world position.
    GameObject& anchor = s.CreateObject("panelAnchor", &barCanvas);
    // Two below the bar's canvas is world height 0, so the panel is centred at (784, 360).
    anchor.transform().SetLocalPosition({0, -2});
    GameObject& p = s.CreateObject("panel", &anchor);
    panel = &p.AddComponent<RectTransform>();
    panel->sizeDelta = {200, 100};
  });
  // Camera at the origin, size 5: 72 pixels per world unit, the origin at (640, 360).
  ExpectNear(bar->ScreenCentre(), {640 + 2 * 72, 360 + 2 * 72}, "bar centre");
  EXPECT_NEAR(bar->ScreenFrame().PixelsPerUnit(), 0.72f, 1e-4f);
  ExpectNear(panel->ScreenCentre(), {640 + 2 * 72, 360 + 0 * 72}, "panel centre");
  // The bar is now at (-1, 2) and the camera at (-1, 0), which leaves it straight above the screen
  // centre by 2 · 72 pixels.
  building->transform().SetPosition({-1, 1});
  f.camera->transform().SetPosition({-1, 0});
  ExpectNear(bar->ScreenCentre(), {640, 360 + 2 * 72}, "after both moved");
}

}  // namespace
}  // namespace nk
