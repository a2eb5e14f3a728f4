/*
 * Works out how a canvas maps to the screen and gathers what it draws. CollectInDrawOrder lists
 * the scene's registered canvases by sorting order, and CollectElements then walks one canvas's
 * object tree, passing each rectangle's frame down to its children.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace nk {

float Canvas::scaleFactor() const {
  if (!screenSpace()) return 1.0f;
  // Scaled by height, unless the screen is narrower than the reference: then by width, so a
  // panel laid out for 1280 units never runs off the sides of a squarer or upright screen.
  return std::min(static_cast<float>(Screen::height()) / kReferenceHeight,
                  static_cast<float>(Screen::width()) / kReferenceWidth);
}

Camera* Canvas::viewCamera() const {
  // An unset or dead camera reference falls back to the scene's main camera, which may be null.
  if (renderMode == CanvasMode::ScreenCamera && camera) return camera.Get();
  return Camera::main(scene());
}

RectFrame Canvas::ScreenRootFrame() const {
  const float s = scaleFactor();
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // The size is in canvas units: at scale 1.5 a 1920 by 1080 screen becomes 1280 by 720, and the
  // scaled axes stretch it back over the full screen.
  return {{0.0f, 0.0f}, {s, 0.0f}, {0.0f, s}, screen / s};
}

void Canvas::CollectInDrawOrder(Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (const Ref<Canvas>& ref : scene.pointer().canvases()) {
    if (Canvas* c = ref.Get()) out.push_back(c);
  }
  // Stable, so canvases with equal sortingOrder keep their order in the dispatcher's list.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::CollectElements(std::vector<CanvasElement>& out) const {
  out.clear();
  if (auto* own = GetComponent<RectTransform>()) {
    out.push_back({own, own->ScreenFrame()});
    const RectFrame frame = out.back().frame;
    CollectUnder(gameObject(), &frame, out);
  } else {
    CollectUnder(gameObject(), nullptr, out);
  }
}

void Canvas::CollectUnder(const GameObject& object, const RectFrame* parentFrame,
                          std::vector<CanvasElement>& out) const {
  for (GameObject* child : object.transform().children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    // A nested canvas is left out with its whole subtree, since it collects its own elements.
    if (rect != nullptr && rect->ownCanvas() != nullptr) continue;
    if (rect == nullptr) {
      if (child->GetComponent<Canvas>() != nullptr) continue;
      // A plain object has no frame to hand on, so rectangles below it get a null parent frame,
      // not that of a rectangle further up.
      CollectUnder(*child, nullptr, out);
      continue;
    }
    // Copied out: `out` may grow and move while the children are collected.
    const RectFrame frame = rect->FrameFrom(parentFrame, *this);
    // Added before its children, so parents precede their descendants in the list.
    out.push_back({rect, frame});
    CollectUnder(*child, &frame, out);
  }
}

void Canvas::OnEnable() { scene().pointer().AddCanvas(*this); }

void Canvas::OnDisable() { scene().pointer().RemoveCanvas(*this); }

}  // namespace nk
