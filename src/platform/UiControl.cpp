#include "platform/UiControl.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace nk {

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

UiControl* UiControl::Find(Scene& scene, std::string_view name) {
  UiControl* hidden = nullptr;
  for (const auto& object : scene.objects()) {
    if (object->destroyed()) continue;
    UiControl* control = object->GetComponent<UiControl>();
    if (control == nullptr || control->controlName != name) continue;
    if (control->visible()) return control;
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
  for (const UiControl* c : All(scene)) report.push_back({c->controlName, c->visible(), c->interactable(), c->text()});
  return report;
}

}  // namespace nk
