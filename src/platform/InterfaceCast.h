#pragma once
// Casts a screen point against the interface: every shown, hit-testable element of every shown
// canvas (world canvases included) whose rectangle contains the point. An element is hit-testable
// when its object carries an enabled Image or Text with `raycastTarget` set. The game's "is the
// pointer over the interface" questions are built on these.
#include <vector>

#include "platform/Math.h"

namespace nk {

class Scene;
class RectTransform;

class InterfaceCast {
 public:
  // Every hit, topmost first.
  static std::vector<RectTransform*> RaycastAll(Scene& scene, Vec2 screenPoint);
  // The topmost hit, or nullptr.
  static RectTransform* RaycastTop(Scene& scene, Vec2 screenPoint);
  static bool IsOverInterface(Scene& scene, Vec2 screenPoint) { return RaycastTop(scene, screenPoint) != nullptr; }
  // At the primary pointer's position.
  static bool IsPointerOverInterface(Scene& scene);
  // True when every current touch is over the interface; true with no touch at all.
  static bool AreAllTouchesOverInterface(Scene& scene);
  // Whether this element takes part in casts (shown, and an enabled hit-testable graphic).
  static bool IsHitTestable(const RectTransform& element);
};

}  // namespace nk
