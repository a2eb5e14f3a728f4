/*
 * Builds a walker's bar as two stretched images on one world canvas; the caller gets the fill and
 * can shorten it horizontally.
 */
#include "scenes/HeadHealthBar.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace nk {

Ref<Image> AddHeadHealthBar(Scene& scene, GameObject& owner, float bodySize, const HeadBarDef& bar) {
  GameObject& canvasObject = scene.CreateObject("HealthBar", &owner);
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  canvas.renderMode = CanvasMode::World;
  RectTransform& rect = canvasObject.AddComponent<RectTransform>();
  rect.sizeDelta = Vec2{bodySize * bar.width, bar.height} * (1.0f / canvas.worldUnitsPerUnit);
  // A pivot below the rectangle lifts it: with body 1, gap 0.05 and height 0.1 it is -(0.5 + 0.05)
  // / 0.1 = -5.5, so the bar's lower edge hangs 5.5 heights, or 0.55 world units, above the
  // centre.
  rect.pivot = {0.5f, -(bodySize * 0.5f + bar.gap) / bar.height};
  const auto layer = [&](const char* name, const char* sprite, Color color) -> Image& {
    GameObject& part = scene.CreateObject(name, &canvasObject);
    part.AddComponent<RectTransform>().Stretch();
    Image& image = part.AddComponent<Image>(color);
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
  };
  layer("Back", "ui.healthbar.back", bar.back);
  Image& fill = layer("Fill", "ui.healthbar.fill", bar.fill);
  fill.fillMethod = FillMethod::Horizontal;
  return &fill;
}

}  // namespace nk
