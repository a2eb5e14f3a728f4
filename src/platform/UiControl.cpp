/*
 * Gives automation a view of the interface: controls are found by name in the scene's object list,
 * and their state is read from the Button, Text and RectTransform around them. Nothing is cached,
 * so a report describes the scene at the moment of the call. Screen points keep the engine's
 * upward y, while reported bounds are flipped to a top-left origin.
 */
#include "platform/UiControl.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextFit.h"

namespace nk {

namespace {
// Walks the subtree and stops at the first text that spills. Hidden branches count as fitting, so
// a hidden control reports true.
bool TextsFitBelow(const GameObject& object, bool isControl) {
  if (!object.activeInHierarchy()) return true;
  // The starting object is exempt, or it would match its own UiControl and never be checked. A
  // nested control ends the walk for its whole branch.
  if (!isControl && object.GetComponent<UiControl>() != nullptr) return true;  // reported on its own
  const Text* text = object.GetComponent<Text>();
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (text != nullptr && rect != nullptr && !TextFit::Fits(*text, rect->size())) return false;
  for (const GameObject* child : object.transform().children()) {
    if (!TextsFitBelow(*child, false)) return false;
  }
  return true;
}
}  // namespace

bool UiControl::visible() const { return gameObject().activeInHierarchy(); }

bool UiControl::interactable() const {
  const Button* button = GetComponent<Button>();
  return button == nullptr || button->interactable;
}

std::string UiControl::text() const {
  const Text* t = gameObject().GetComponentInChildren<Text>();
  return t != nullptr ? t->text : std::string{};
}

Vec2 UiControl::ScreenCentre() const {
  if (const auto* rect = GetComponent<RectTransform>()) return rect->ScreenCentre();
  const Camera* camera = Camera::main(scene());
  return camera != nullptr ? camera->WorldToScreen(transform().position()) : Vec2{};
}

std::array<float, 4> UiControl::ScreenBounds() const {
  const auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr) {
    const Vec2 centre = ScreenCentre();
    // Here y is flipped but ScreenCentre's is not, so the two can't be mixed without converting.
    return {centre.x, static_cast<float>(Screen::height()) - centre.y, 0.0f, 0.0f};
  }
  const std::array<Vec2, 4> corners = rect->ScreenFrame().Corners();
  // Taking extremes over all four corners gives an upright box even when the rectangle is turned.
  Vec2 low = corners[0], high = low;
  for (const Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  // The highest y becomes the top edge: on a screen 720 high, corners from y = 100 to 160 give top
  // 560 and height 60.
  return {low.x, static_cast<float>(Screen::height()) - high.y, high.x - low.x, high.y - low.y};
}

bool UiControl::TextsFit() const { return TextsFitBelow(gameObject(), true); }

UiControl* UiControl::Find(Scene& scene, std::string_view name) {
  UiControl* hidden = nullptr;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    UiControl* control = object->GetComponent<UiControl>();
    if (control == nullptr || control->controlName != name) continue;
    if (control->visible()) return control;
    // The first hidden match is only remembered, because a shown control of the same name may come
    // later in the list.
    if (hidden == nullptr) hidden = control;
  }
  return hidden;
}

std::vector<UiControl*> UiControl::All(Scene& scene) {
  std::vector<UiControl*> all;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    if (UiControl* control = object->GetComponent<UiControl>()) all.push_back(control);
  }
  return all;
}

std::vector<ControlState> UiControl::Report(Scene& scene) {
  std::vector<ControlState> report;
  // Hidden controls are listed too, with visible set to false.
  for (const UiControl* c : All(scene)) {
    report.push_back({c->controlName, c->visible(), c->interactable(), c->text(), c->ScreenBounds(), c->TextsFit()});
  }
  return report;
}

}  // namespace nk
