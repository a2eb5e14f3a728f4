/*
 * Each frame, OnFrame decides whether the marker group is visible, converts every paired spawn
 * point from world to canvas units, and lets Place clamp and turn its marker.
 */
#include "enemies/SpawnMarkers.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "world/DayNightManager.h"
#include "world/DuskWarning.h"

namespace nk {

bool SpawnMarkers::Shown() const {
  const DayNightManager* clock = DayNightManager::_instance;
  return clock != nullptr && (clock->isNight || DuskWarning::Near(warningSeconds));
}

void SpawnMarkers::OnFrame() {
  GameObject* holder = group.Get();
  if (holder == nullptr) return;
  const bool shown = Shown();
  if (holder->activeSelf() != shown) holder->SetActive(shown);
  if (!shown) return;
  const Camera* camera = Camera::main(scene());
  const RectTransform* root = holder->GetComponent<RectTransform>();
  const Canvas* canvas = root != nullptr ? root->canvas() : nullptr;
  if (camera == nullptr || canvas == nullptr) return;
  // Screen positions are in pixels but anchoredPosition is in canvas units; at a scale factor of
  // 2, pixel 800 becomes 400.
  const float unitsPerPixel = 1.0f / canvas->scaleFactor();
  const Vec2 canvasSize = canvas->ScreenRootFrame().size;
  for (size_t i = 0; i < markers.size() && i < spawnPoints.size(); ++i) {
    const GameObject* point = spawnPoints[i].Get();
    RectTransform* marker = markers[i].Get();
    if (point != nullptr && marker != nullptr) {
      Place(*marker, camera->WorldToScreen(point->transform().position()) * unitsPerPixel, canvasSize);
    }
  }
}

void SpawnMarkers::Place(RectTransform& marker, Vec2 target, Vec2 canvasSize) const {
  const Vec2 low{insetLeft, insetBottom};
  const Vec2 high{canvasSize.x - insetRight, canvasSize.y - insetTop};
  const Vec2 centre = (low + high) * 0.5f;
  const Vec2 d = target - centre;
  // Out of the free area: slide in along the line from the centre until it touches the border.
  float t = 1.0f;
  if (d.x > 0.0f) t = std::min(t, (high.x - centre.x) / d.x);
  if (d.x < 0.0f) t = std::min(t, (low.x - centre.x) / d.x);
  if (d.y > 0.0f) t = std::min(t, (high.y - centre.y) / d.y);
  if (d.y < 0.0f) t = std::min(t, (low.y - centre.y) / d.y);
  marker.anchoredPosition = centre + d * t;
  // The drawing's tip points up; turn it towards the point.
  const float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
  marker.transform().SetLocalRotation(angle);
}

}  // namespace nk
