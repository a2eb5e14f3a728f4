#include "platform/InterfaceCast.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace nk {

namespace {

// An element's frame, laid out only when it or an element below it is tested: most elements of a
// busy scene (health bars, passive overlays) are never hit-testable and cost no layout at all.
struct LazyFrame {
  LazyFrame(const LazyFrame* parentFrame, const RectTransform* element, const Canvas& owner)
      : parent(parentFrame), rect(element), canvas(&owner) {}

  const LazyFrame* parent;    // nullptr for the canvas itself
  const RectTransform* rect;  // nullptr for a plain object between elements
  const Canvas* canvas;
  mutable bool done = false;
  mutable RectFrame frame;

  const RectFrame* Get() const {
    if (rect == nullptr) return nullptr;
    if (!done) {
      // The canvas's own rectangle may sit inside an outer canvas: the full layout places it.
      frame = parent == nullptr ? rect->ScreenFrame() : rect->FrameFrom(parent->Get(), *canvas);
      done = true;
    }
    return &frame;
  }
};

// Tests the subtree of `node` topmost first (later children, then the node itself); answers
// false once `visit` has asked to stop.
template <class Visit>
bool HitSubtree(const GameObject& node, const LazyFrame& own, Vec2 point, Visit& visit) {
  const auto& children = node.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const GameObject& child = **it;
    if (!child.activeInHierarchy()) continue;
    auto* rect = child.GetComponent<RectTransform>();
    if (rect != nullptr ? rect->ownCanvas() != nullptr : child.GetComponent<Canvas>() != nullptr) continue;
    const LazyFrame frame(&own, rect, *own.canvas);
    if (!HitSubtree(child, frame, point, visit)) return false;
  }
  if (own.rect == nullptr || !InterfaceCast::IsHitTestable(*own.rect) || !own.Get()->Contains(point)) return true;
  return visit(const_cast<RectTransform*>(own.rect));
}

// Walks every hit, topmost first, until `visit` answers false.
template <class Visit>
void ForEachHit(Scene& scene, Vec2 point, Visit visit) {
  // A static scratch list: casts run several times a frame and must not allocate.
  static std::vector<Canvas*> canvases;
  Canvas::CollectInDrawOrder(scene, canvases);
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const LazyFrame root(nullptr, (*c)->GetComponent<RectTransform>(), **c);
    if (!HitSubtree((*c)->gameObject(), root, point, visit)) return;
  }
}

}  // namespace

bool InterfaceCast::IsHitTestable(const RectTransform& element) {
  if (!element.gameObject().activeInHierarchy()) return false;
  const Image* image = element.image();
  if (image != nullptr && image->enabled() && image->raycastTarget) return true;
  const Text* text = element.text();
  return text != nullptr && text->enabled() && text->raycastTarget;
}

std::vector<RectTransform*> InterfaceCast::RaycastAll(Scene& scene, Vec2 screenPoint) {
  std::vector<RectTransform*> hits;
  ForEachHit(scene, screenPoint, [&hits](RectTransform* e) {
    hits.push_back(e);
    return true;
  });
  return hits;
}

RectTransform* InterfaceCast::RaycastTop(Scene& scene, Vec2 screenPoint) {
  RectTransform* top = nullptr;
  ForEachHit(scene, screenPoint, [&top](RectTransform* e) {
    top = e;
    return false;
  });
  return top;
}

bool InterfaceCast::IsPointerOverInterface(Scene& scene) { return IsOverInterface(scene, Input::mousePosition()); }

bool InterfaceCast::AreAllTouchesOverInterface(Scene& scene) {
  for (const Touch& t : Input::touches()) {
    if (!IsOverInterface(scene, t.position)) return false;
  }
  return true;
}

}  // namespace nk
