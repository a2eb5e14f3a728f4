#pragma once
// The root of a group of interface elements (objects with a RectTransform below it).
//
// - ScreenOverlay and ScreenCamera cover the whole screen. Their layout works in canvas units of
//   a 1280×720 reference screen scaled to fit the window: one canvas unit is
//   scaleFactor() = min(Screen::height() / 720, Screen::width() / 1280) pixels, so on a screen
//   as wide as 16:9 or wider the canvas is (width·720/height) × 720 units, and on a narrower one
//   1280 × (height·1280/width). With our one orthographic camera both modes lay out and draw the same; ScreenCamera
//   only records the camera that converts its points (`camera`, the main camera when unset).
// - World places the canvas's own rectangle in the world at its object's transform (pivot on the
//   object's position, turned and scaled with it); one canvas unit is `worldUnitsPerUnit` world
//   units. Health bars and building panels are world canvases on children of their actors.
//
// Drawing: canvases by `sortingOrder` (ties in the order they were shown), every canvas after
// the map; inside a canvas, elements in hierarchy order, depth first, so later siblings and
// children draw on top. Hit tests run in the reverse order. A canvas on an object inside another
// canvas starts a group of its own.
#include <vector>

#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "platform/Ref.h"

namespace nk {

class Camera;
class GameObject;
class RectTransform;

// An element of a canvas with its laid-out rectangle.
struct CanvasElement {
  RectTransform* rect = nullptr;
  RectFrame frame;
};

enum class CanvasMode { ScreenOverlay, ScreenCamera, World };

class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  CanvasMode renderMode = CanvasMode::ScreenOverlay;
  int sortingOrder = 0;
  float worldUnitsPerUnit = 0.01f;  // World mode: a 100-unit wide bar spans one map cell
  Ref<Camera> camera;               // ScreenCamera mode

  bool screenSpace() const { return renderMode != CanvasMode::World; }
  // Pixels per canvas unit of a screen canvas (1 for a world canvas, whose size follows the camera).
  float scaleFactor() const;
  // The camera this canvas is seen through: its own for ScreenCamera, else the main camera.
  Camera* viewCamera() const;
  // The whole screen in canvas units, for screen canvases.
  RectFrame ScreenRootFrame() const;

  // Shown canvases of the scene in draw order (appends to `out` after clearing it).
  static void CollectInDrawOrder(Scene& scene, std::vector<Canvas*>& out);
  // The shown elements of this canvas in draw order, each laid out once (parents before
  // children), nested canvases left out. Clears `out` first.
  void CollectElements(std::vector<CanvasElement>& out) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CollectUnder(const GameObject& object, const RectFrame* parentFrame, std::vector<CanvasElement>& out) const;
};

}  // namespace nk
