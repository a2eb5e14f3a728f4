/*
 * Places the panel once per opening and checks each frame whether night has come to close it.
 */
#include "buildings/PanelSide.h"

#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "world/DayNightManager.h"

namespace nk {

void PanelSide::OnEnable() {
  RectTransform* rect = GetComponent<RectTransform>();
  const GameObject* target = building.Get();
  const Camera* camera = Camera::main(scene());
  if (rect == nullptr || target == nullptr || camera == nullptr) return;
  const float x = camera->WorldToScreen(target->transform().position()).x;
  // On a screen 1000 wide, a building at 700 gives side 0, the left edge, and an offset of
  // +margin; one at 300 gives side 1 and -margin.
  const float side = x > static_cast<float>(Screen::width()) * 0.5f ? 0.0f : 1.0f;
  rect->anchorMin = rect->anchorMax = {side, 0.5f};
  rect->pivot = {side, 0.5f};
  rect->anchoredPosition = {side == 0.0f ? margin : -margin, raise};
}

void PanelSide::OnFrame() {
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock != nullptr && clock->isNight) gameObject().SetActive(false);
}

}  // namespace nk
