/*
 * Checks UI widgets at two depths: an image and some buttons held as plain locals and driven by
 * direct calls, then components inside a scene that a UiFixture sets up. The button tests follow a
 * click into its listeners, including one that removes itself and one copied along with a
 * template. The last test puts controls on a canvas and reads them back by name and through the
 * report while their shown and interactable states change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/UiControl.h"

namespace nk {
namespace {

using testing::UiFixture;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
  Image image;
  // NaN must come out as plain 0: NaN never equals anything, itself included, so a kept NaN would
  // fail the comparison below.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& [given, kept] : cases) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.fillAmount(), kept) << given;
  }
}

// Counts its own clicks; buttons on a template call it through a captured handle.
class Counter : public Behaviour<Counter> {
 public:
  int clicks = 0;
};

TEST(Button, ListenersRunInOrderAndCanBeRemovedEvenDuringAClick) {
  Button b;
  std::vector<int> calls;
  // Declared before the listener so the lambda can capture it by reference; it gets its real id
  // when AddListener returns, still before the first click.
  Button::ListenerId second = 0;
  b.AddListener([&] { calls.push_back(1); });
  second = b.AddListener([&] {
    calls.push_back(2);
    b.RemoveListener(second);
  });
  b.AddListener([&] { calls.push_back(3); });
  b.Click();
  b.Click();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST(Button, ACopiedTemplateButtonCallsTheCopysOwnComponents) {
  GameObject* tmpl = nullptr;
  UiFixture f([&](Scene& s) {
    tmpl = &s.CreateTemplate("panelTemplate");
    Counter& counter = tmpl->AddComponent<Counter>();
    GameObject& upgrade = s.CreateObject("upgrade", tmpl);
    // The listener captures this handle by value, yet a click on the copy must count on the copy,
    // so instantiating has to redirect handles held inside listeners.
    Ref<Counter> target(&counter);
    upgrade.AddComponent<Button>().AddListener([target] {
      if (target) target->clicks += 1;
    });
  });
  GameObject* copy = f.scene().Instantiate(*tmpl);
  copy->transform().child(0)->GetComponent<Button>()->Click();
  EXPECT_EQ(copy->GetComponent<Counter>()->clicks, 1);
  EXPECT_EQ(tmpl->GetComponent<Counter>()->clicks, 0);
}

TEST(Button, TintFollowsItsState) {
  Button b;
  EXPECT_EQ(b.tint(), b.normalTint);
  b.OnPointerDown({});
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(b.tint(), b.pressedTint);
  // Set while the button is still pressed, so the disabled tint has to win over the pressed one.
  b.interactable = false;
  EXPECT_EQ(b.tint(), b.disabledTint);
}

TEST(UiControl, FindsByNamePreferringShownAndReportsState) {
  UiFixture f;
  Scene& s = f.scene();
  GameObject& hidden = f.Element(s, "oldPanelUpgrade", {0, 0}, {10, 10});
  hidden.AddComponent<UiControl>("panel.upgrade");
  hidden.SetActive(false);
  GameObject& shown = f.Element(s, "panelUpgrade", {100, 50}, {80, 40});
  shown.AddComponent<UiControl>("panel.upgrade");
  Button& button = shown.AddComponent<Button>();
  GameObject& label = s.CreateObject("label", &shown);
  label.AddComponent<RectTransform>();
  label.AddComponent<Text>("Upgrade");
  GameObject& wood = s.CreateObject("wood", &f.canvas->gameObject());
  wood.AddComponent<RectTransform>();
  wood.AddComponent<Text>("150");
  wood.AddComponent<UiControl>("hud.wood");

  UiControl* found = UiControl::Find(s, "panel.upgrade");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(&found->gameObject(), &shown);
  // The offset counts from the middle of a 1280 by 720 screen, y up: 640 + 100 and 360 + 50.
  EXPECT_EQ(found->ScreenCentre(), (Vec2{740, 410}));
  EXPECT_EQ(UiControl::Find(s, "nothing"), nullptr);
  button.interactable = false;
  const auto report = UiControl::Report(s);
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0].name, "panel.upgrade");
  EXPECT_FALSE(report[0].visible);
  EXPECT_TRUE(report[1].visible);
  EXPECT_FALSE(report[1].interactable);
  EXPECT_EQ(report[1].text, "Upgrade");
  EXPECT_EQ(report[2].text, "150");
  EXPECT_FALSE(found->clickable());
  shown.SetActive(false);
  // Both are hidden now, so the lookup falls back to a hidden control instead of null.
  EXPECT_EQ(&UiControl::Find(s, "panel.upgrade")->gameObject(), &hidden);
}

}  // namespace
}  // namespace nk
