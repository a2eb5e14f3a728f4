#pragma once
// The orthographic camera that looks at the map. It sits on an object whose transform gives its
// position (rotation is not used); `orthographicSize` is half the visible height in world units.
// The width follows the screen's aspect ratio.
#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class Scene;

// An axis-aligned rectangle in world units.
struct Rect {
  Vec2 min{};
  Vec2 max{};
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that only touch along an edge still overlap.
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 5.0f;
  // What the renderer clears the frame with before drawing the map.
  Color backgroundColor{0.08f, 0.09f, 0.12f, 1.0f};

  // The first shown camera in creation order, or nullptr.
  static Camera* main(Scene& scene);

  Vec2 position() const;
  // Screen pixels (origin bottom-left) to world units and back; valid for any point, also off
  // screen.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // What the camera sees, in world units.
  Rect ViewRect() const;
};

}  // namespace nk
