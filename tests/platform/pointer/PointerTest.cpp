/*
 * Drives pointer input through the engine and checks the exact order of the hooks it sets off. A
 * test places tiles or controls, feeds Input, runs frames on the UiFixture, then compares what the
 * probes wrote. World tiles and interface controls write to one shared log, so a single list also
 * shows the order between the two worlds. Reading the log empties it, so each expectation covers
 * just the steps since the previous read, and frames must run between the input and the read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/InterfaceCast.h"
#include "platform/Text.h"

namespace nk {
namespace {

using testing::UiFixture;

// One log for the whole test binary, outliving each fixture. It is returned by reference so that
// probes can append and Take() can swap it out.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Writes every pointer hook it hears as "<object>.<event>"; `handles` says whether it takes
// interface events (so they stop bubbling at its object).
class Probe : public Behaviour<Probe> {
 public:
  // Only the interface hooks return this; the world hooks return nothing, so it has no effect on
  // tiles.
  bool handles = true;
  // A world press is logged as "down" and an interface press as "press", but "click" and "exit"
  // are the same word for both, so there the object's name has to tell them apart.
  void OnWorldPointerDown() override { Note("down"); }
  void OnWorldPointerClick() override { Note("click"); }
  void OnWorldPointerExit() override { Note("exit"); }
  bool OnPointerEnter(const PointerEvent&) override { return Note("enter"); }
  bool OnPointerExit(const PointerEvent&) override { return Note("exit"); }
  bool OnPointerDown(const PointerEvent&) override { return Note("press"); }
  bool OnPointerUp(const PointerEvent&) override { return Note("release"); }
  bool OnPointerClick(const PointerEvent&) override { return Note("click"); }
  bool OnDrag(const PointerEvent&) override { return Note("drag"); }

 private:
  // Logs before answering, so a probe that declines an event still leaves an entry, followed by
  // the one from the parent that gets it next.
  bool Note(const char* what) {
    Log().push_back(gameObject().name() + "." + what);
    return handles;
  }
};

using Events = std::vector<std::string>;

class PointerTest : public ::testing::Test {
 protected:
  // The log is static, so entries left unread by an earlier test would otherwise show up in this
  // one.
  void SetUp() override { Log().clear(); }

  // Whatever was logged since the last call.
  static Events Take() { return std::exchange(Log(), {}); }

  // A one-cell tile at `cell` that takes world pointer events.
  static GameObject& Tile(Scene& s, const std::string& name, Vec2 cell) {
    GameObject& o = s.CreateObject(name);
    o.transform().SetPosition(cell);
    auto& c = o.AddComponent<Collider2D>();
    // One unit wide, so tiles one cell apart share an edge and a pointer going from one to the
    // next crosses no gap.
    c.SetBox({1, 1});
    c.SetSensor(true);
    c.pointerSensitive = true;
    o.AddComponent<Probe>();
    return o;
  }

  // `at` is an offset from the canvas centre in units of one screen pixel: a control at {-100, 0}
  // is pressed at kCentre - {100, 0}. Without a parent the control sits directly under the canvas
  // object.
  static GameObject& Control(UiFixture& f, const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = f.Element(f.scene(), name, at, size, parent);
    o.AddComponent<Probe>();
    return o;
  }

  UiFixture f;
  // Screen points: the canvas centre is (640, 360) and the camera shows 72 pixels per unit.
  static constexpr Vec2 kCentre{640, 360};
  // Holds while the camera looks at the world origin: cell (2, 0) lands at (640 + 144, 360) =
  // (784, 360).
  static Vec2 Screen(Vec2 world) { return kCentre + world * 72.0f; }
};

TEST_F(PointerTest, APressOverAButtonStillReachesTheTileBeneath) {
  Tile(f.scene(), "tile", {0, 0});
  GameObject& button = Control(f, "button", {0, 0}, {100, 100});
  button.AddComponent<Button>();
  f.Frames();
  Input::PointerDown(0, kCentre);
  Input::PointerUp(0, kCentre);
  f.Frames();
  EXPECT_TRUE(InterfaceCast::IsPointerOverInterface(f.scene()));
  // The tile's events come first, and the button does not hold them back even though the pointer
  // counts as over the interface.
  EXPECT_EQ(Take(), (Events{"tile.down", "tile.click", "button.enter", "button.press", "button.release", "button.click"}));
}

TEST_F(PointerTest, WorldClicksNeedTheReleaseOnThePressedObjectAndLeavingSendsExit) {
  Tile(f.scene(), "a", {0, 0});
  Tile(f.scene(), "b", {1, 0});
  Tile(f.scene(), "c", {2, 0});
  f.Frames();
  Input::PointerDown(1, Screen({0, 0}));
  f.Frames();
  EXPECT_EQ(Take(), (Events{"a.down"}));
  // The move gets a frame of its own, so the exit from a is settled before the release arrives.
  Input::PointerMove(1, Screen({1, 0}));
  f.Frames();
  Input::PointerUp(1, Screen({1, 0}));
  f.Frames();
  EXPECT_EQ(Take(), (Events{"a.exit"})) << "released on another tile: no click";
  f.Frames(5);
  EXPECT_TRUE(Take().empty()) << "after the lift the pointer stays over b: no leave";
  Input::PointerDown(2, Screen({2, 0}));
  Input::PointerUp(2, Screen({2, 0}));
  f.Frames();
  // b logged nothing when the pointer came onto it, yet it is the one left now: the world side
  // tracks the object under the pointer without an enter hook, and carries it over from pointer 1
  // to pointer 2.
  EXPECT_EQ(Take(), (Events{"b.exit", "c.down", "c.click"}));
  Input::PointerDown(2, Screen({5, 0}));
  f.Frames();
  EXPECT_EQ(Take(), (Events{"c.exit"})) << "a press on empty ground";
}

TEST_F(PointerTest, AHiddenTileGetsNothing) {
  GameObject& tile = Tile(f.scene(), "tile", {0, 0});
  tile.SetActive(false);
  f.Frames();
  Input::PointerDown(0, kCentre);
  Input::PointerUp(0, kCentre);
  f.Frames();
  EXPECT_TRUE(Take().empty());
}

TEST_F(PointerTest, ATapOnAControlGoesEnterPressReleaseClickExit) {
  Control(f, "button", {0, 0}, {100, 100}).AddComponent<Button>();
  f.Frames();
  Input::PointerDown(1, kCentre);
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.enter", "button.press"}));
  Input::PointerUp(1, kCentre);
  f.Frames();
  // A lifted finger is no longer anywhere, so the exit follows in the same frame, after the click.
  // Pointer 0, the mouse, stays where it is and gets no such exit.
  EXPECT_EQ(Take(), (Events{"button.release", "button.click", "button.exit"}));
}

TEST_F(PointerTest, AMouseReleaseSendsNoExitAndTheMouseHovers) {
  Control(f, "button", {0, 0}, {100, 100});
  Input::PointerMove(0, kCentre);
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.enter"}));
  Input::PointerDown(0, kCentre);
  Input::PointerUp(0, kCentre);
  f.Frames();
  // A second frame gives a late exit the chance to appear; the expectation below shows that none
  // does.
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.press", "button.release", "button.click"}));
  Input::PointerMove(0, {10, 10});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.exit"}));
}

TEST_F(PointerTest, DraggingOutOfAControlExitsBeforeTheReleaseAndDoesNotClick) {
  GameObject& button = Control(f, "button", {0, 0}, {100, 100});
  Button& b = button.AddComponent<Button>();
  int clicks = 0;
  // Counts the Button's own clicks, apart from the click hook that the Probe logs.
  b.AddListener([&clicks] { clicks += 1; });
  f.Frames();
  Input::PointerDown(1, kCentre);
  f.Frames();
  EXPECT_TRUE(b.pressed());
  Input::PointerMove(1, kCentre + Vec2{20, 0});
  f.Frames();
  // The control covers x 590 to 690, so the first move (to 660) stays inside and this one leaves
  // it. The drag and the release still go to the control that took the press.
  Input::PointerMove(1, {1200, 600});
  f.Frames();
  Input::PointerUp(1, {1200, 600});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.enter", "button.press", "button.drag", "button.exit", "button.drag",
                            "button.release"}));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b.pressed());
}

TEST_F(PointerTest, PressAndReleaseOnDifferentControlsIsNoClick) {
  Control(f, "left", {-100, 0}, {100, 100}).AddComponent<Button>();
  Control(f, "right", {100, 0}, {100, 100}).AddComponent<Button>();
  f.Frames();
  Input::PointerDown(1, kCentre - Vec2{100, 0});
  f.Frames();
  Input::PointerMove(1, kCentre + Vec2{100, 0});
  f.Frames();
  Input::PointerUp(1, kCentre + Vec2{100, 0});
  f.Frames();
  // The press ties drag and release to left, while enter and exit follow the finger: right is
  // hovered but never pressed.
  EXPECT_EQ(Take(), (Events{"left.enter", "left.press", "left.exit", "right.enter", "left.drag", "left.release",
                            "right.exit"}));
}

TEST_F(PointerTest, AnUnusableButtonSwallowsPressReleaseClickAndDragButHearsEnterAndExit) {
  GameObject& button = Control(f, "build", {0, 0}, {100, 100});
  button.AddComponent<Button>().interactable = false;
  button.parent()->AddComponent<Probe>();  // the canvas above it would take anything that bubbled past
  f.Frames();
  Input::PointerDown(1, kCentre);
  f.Frames();
  Input::PointerMove(1, kCentre + Vec2{10, 0});
  f.Frames();
  Input::PointerUp(1, kCentre + Vec2{10, 0});
  f.Frames();
  // Enter and exit reach the canvas too although build's probe handles them, because hover is sent
  // along the chain of parents and does not stop at the first handler.
  EXPECT_EQ(Take(), (Events{"build.enter", "Canvas.enter", "build.exit", "Canvas.exit"}));
  EXPECT_TRUE(InterfaceCast::IsOverInterface(f.scene(), kCentre));
}

TEST_F(PointerTest, EventsBubbleToTheFirstHandlerAndHoverCoversTheChain) {
  GameObject& button = Control(f, "button", {0, 0}, {200, 100});
  GameObject& icon = Control(f, "icon", {-50, 0}, {50, 50}, &button);
  icon.GetComponent<Probe>()->handles = false;  // hears events but lets them go up
  f.Frames();
  // The button covers x 540 to 740 and the icon 565 to 615, so 690 is on the button alone and 590
  // is on both.
  Input::PointerMove(0, kCentre + Vec2{50, 0});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"button.enter"}));
  Input::PointerMove(0, kCentre - Vec2{50, 0});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"icon.enter"})) << "onto the child: the button is not left";
  Input::PointerDown(0, kCentre - Vec2{50, 0});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"icon.press", "button.press"}));
  Input::PointerMove(0, kCentre + Vec2{50, 0});
  Input::PointerUp(0, kCentre + Vec2{50, 0});
  // The icon let the press go up, so drag, release and click belong to the button, and the icon
  // only hears that it was left.
  f.Frames();
  // Released beside the icon, still on the button that took the press: a click on the button.
  EXPECT_EQ(Take(), (Events{"icon.exit", "button.drag", "button.release", "button.click"}));
}

TEST_F(PointerTest, TwoTouchesAreRoutedOnTheirOwn) {
  Control(f, "move", {-400, 0}, {200, 200});
  Control(f, "aim", {400, 0}, {200, 200});
  f.Frames();
  Input::PointerDown(1, kCentre - Vec2{400, 0});
  Input::PointerDown(2, kCentre + Vec2{400, 0});
  f.Frames();
  // Within one frame the events are grouped by pointer, not by kind: finger 1's enter and press
  // both come before finger 2's.
  EXPECT_EQ(Take(), (Events{"move.enter", "move.press", "aim.enter", "aim.press"}));
  Input::PointerMove(1, kCentre - Vec2{380, 0});
  Input::PointerUp(2, kCentre + Vec2{400, 0});
  f.Frames();
  EXPECT_EQ(Take(), (Events{"move.drag", "aim.release", "aim.click", "aim.exit"}));
}

}  // namespace
}  // namespace nk
