/*
 * Checks which interface elements lie under a screen point, in what order, and whether the pointer
 * or all touches are over the interface. Elements are placed from the centre of a 1280×720 screen,
 * where one canvas unit is one pixel, so the point (640, 360) hits whatever is centred. Most tests
 * change the scene and ask again at once; the touch test runs frames between its input and its
 * questions.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/InterfaceCast.h"

namespace nk {
namespace {

using testing::UiFixture;

// Keeps the order of the hits, so comparing the names checks the drawing order as well.
std::vector<std::string> Names(const std::vector<RectTransform*>& hits) {
  std::vector<std::string> names;
  for (const RectTransform* r : hits) names.push_back(r->gameObject().name());
  return names;
}

using Names_ = std::vector<std::string>;

TEST(InterfaceCast, ListsEveryHitTopmostFirstAcrossCanvases) {
  UiFixture f;
  Scene& s = f.scene();
  GameObject& panel = f.Element(s, "panel", {0, 0}, {400, 400});
  f.Element(s, "button", {0, 0}, {100, 100}, &panel);
  f.Element(s, "later", {20, 0}, {100, 100});  // a later sibling of the panel draws on top
  // A canvas shown earlier but sorted higher still comes first.
  GameObject& top = s.CreateObject("topCanvas");
  top.AddComponent<RectTransform>();
  top.AddComponent<Canvas>().sortingOrder = 5;
  f.Element(s, "popup", {0, 0}, {50, 50}, &top);
  EXPECT_EQ(Names(InterfaceCast::RaycastAll(s, {640, 360})), (Names_{"popup", "later", "button", "panel"}));
  // At x = 790 only the panel is left, reaching to 840; "later" ends at 710 and the button at 690.
  EXPECT_EQ(Names(InterfaceCast::RaycastAll(s, {640 + 150, 360})), (Names_{"panel"}));
  EXPECT_TRUE(InterfaceCast::RaycastAll(s, {10, 10}).empty());
  // Below the main canvas the popup loses its first place, and the new order counts without a
  // frame being run.
  top.GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(InterfaceCast::RaycastTop(s, {640, 360})->gameObject().name(), "later");
}

TEST(InterfaceCast, PassiveHiddenAndDisabledElementsDoNotCount) {
  UiFixture f;
  Scene& s = f.scene();
  // Larger than the screen, so it would be hit at every point if it were not passive.
  GameObject& fog = f.Element(s, "fog", {0, 0}, {2000, 2000});
  fog.GetComponent<Image>()->raycastTarget = false;
  GameObject& label = s.CreateObject("label", &f.canvas->gameObject());
  label.AddComponent<RectTransform>().sizeDelta = {300, 300};
  label.AddComponent<Text>("Day 3");  // texts are passive unless told otherwise
  EXPECT_FALSE(InterfaceCast::IsOverInterface(s, {640, 360}));

  GameObject& button = f.Element(s, "button", {0, 0}, {100, 100});
  EXPECT_TRUE(InterfaceCast::IsOverInterface(s, {640, 360}));
  // Only the image is switched off; its object stays active.
  button.GetComponent<Image>()->SetEnabled(false);
  EXPECT_FALSE(InterfaceCast::IsOverInterface(s, {640, 360}));
  button.GetComponent<Image>()->SetEnabled(true);
  f.canvas->gameObject().SetActive(false);  // hiding the canvas hides everything on it
  EXPECT_FALSE(InterfaceCast::IsOverInterface(s, {640, 360}));
  f.canvas->gameObject().SetActive(true);
  label.GetComponent<Text>()->raycastTarget = true;
  // With the button hidden and the fog still passive, the label can be the only hit.
  button.SetActive(false);
  EXPECT_EQ(Names(InterfaceCast::RaycastAll(s, {640, 360})), (Names_{"label"}));
}

TEST(InterfaceCast, WorldCanvasPanelsCount) {
  UiFixture f;
  Scene& s = f.scene();
  GameObject& building = s.CreateObject("building");
  building.transform().SetPosition({3, 0});
  GameObject& panel = s.CreateObject("statsPanel", &building);
  panel.AddComponent<RectTransform>().sizeDelta = {100, 100};  // one world unit square
  panel.AddComponent<Canvas>().renderMode = CanvasMode::World;
  panel.AddComponent<Image>();
  // Three units right of the camera at 72 pixels each puts the panel's centre at (856, 360).
  const Vec2 centre = f.camera->WorldToScreen({3, 0});
  EXPECT_TRUE(InterfaceCast::IsOverInterface(s, centre + Vec2{30, 30}));
  EXPECT_FALSE(InterfaceCast::IsOverInterface(s, centre + Vec2{40, 0}));  // half a unit is 36 px
  // Brings the panel's centre to the middle of the screen, which shows that the test follows the
  // parent's present position.
  building.transform().SetPosition({0, 0});
  EXPECT_TRUE(InterfaceCast::IsOverInterface(s, {640, 360}));
}

TEST(InterfaceCast, EveryTouchOverTheInterface) {
  UiFixture f;
  Scene& s = f.scene();
  f.Element(s, "stick", {-500, -200}, {200, 200});
  f.Element(s, "aim", {500, -200}, {200, 200});
  // The screen centre plus the element offsets: 640 - 500 = 140 and 360 - 200 = 160. Both elements
  // reach up to y = 260, so `map` at 500 is clear of them.
  const Vec2 stick{140, 160};
  const Vec2 aim{1140, 160};
  const Vec2 map{640, 500};

  f.Frames();
  // With no touches the answer is true, so a caller that needs a finger on the interface has to
  // check for one separately.
  EXPECT_TRUE(InterfaceCast::AreAllTouchesOverInterface(s)) << "no touch";
  Input::PointerDown(1, stick);
  f.Frames();
  EXPECT_TRUE(InterfaceCast::AreAllTouchesOverInterface(s)) << "one touch on the stick";
  Input::PointerDown(2, map);
  f.Frames();
  EXPECT_FALSE(InterfaceCast::AreAllTouchesOverInterface(s)) << "second touch on the map";
  Input::PointerMove(2, aim);
  f.Frames();
  EXPECT_TRUE(InterfaceCast::AreAllTouchesOverInterface(s)) << "both on sticks";
  // Fingers 1 and 2 are lifted over elements, so the false answer below can only be due to finger
  // 3.
  Input::PointerUp(1, stick);
  Input::PointerUp(2, aim);
  Input::PointerDown(3, map);
  f.Frames();
  f.Frames();
  EXPECT_FALSE(InterfaceCast::AreAllTouchesOverInterface(s)) << "one touch on the map";
  EXPECT_FALSE(InterfaceCast::IsPointerOverInterface(s));
}

}  // namespace
}  // namespace nk
