#pragma once
// The rectangle of an interface element, laid out against its parent's rectangle:
// - `anchorMin` / `anchorMax`: fractions (0..1, origin bottom-left) of the parent's rectangle
//   that the element's corners are tied to; equal anchors tie it to one point.
// - `sizeDelta`: the element's size minus the anchored span, in canvas units (with equal anchors,
//   simply its size).
// - `pivot`: the point of the element (fractions of its own size) that `anchoredPosition` places
//   and that rotation and scale turn about.
// - `anchoredPosition`: the pivot's offset from the anchor reference point (the anchored span
//   interpolated at `pivot`), in canvas units.
// The object's transform contributes only its local rotation and local scale; its local position
// is not used. The parent rectangle is the direct parent's RectTransform. An element whose direct
// parent has none (a panel under a building, say) is placed at its own object's world position
// when its canvas is a world canvas, and against the whole screen when it is a screen canvas. A
// world canvas's own rectangle is placed the same way (anchors and anchored position unused).
#include <array>
#include <cstddef>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class Canvas;
class Image;
class Text;

// A laid-out rectangle in screen pixels: the point at local canvas-unit coordinates (u, v),
// measured from the bottom-left corner, is origin + axisX·u + axisY·v. The axes carry the
// element's rotation and its scale (pixels per canvas unit), so the renderer draws text at
// fontSize × PixelsPerUnit() pixels and turns images by the axes' angle.
struct RectFrame {
  Vec2 origin{};
  Vec2 axisX{};
  Vec2 axisY{};
  Vec2 size{};  // canvas units

  Vec2 PointAt(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> Corners() const;
  Vec2 Centre() const { return PointAt(size * 0.5f); }
  float PixelsPerUnit() const { return axisY.Length(); }
  // Angle of the element's x axis on screen, in degrees.
  float Rotation() const;
  // Edges count as inside; a collapsed frame contains nothing.
  bool Contains(Vec2 screenPoint) const;
};

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  RectTransform() = default;
  // A copy looks its own siblings up again.
  RectTransform(const RectTransform& other);

  // Fills the parent rectangle exactly.
  void Stretch();
  // Ties both anchors and the pivot to the same point of the parent (for example (0.5, 0) for a
  // bar centred on the bottom edge) and sets the size.
  void Place(Vec2 anchor, Vec2 anchoredPos, Vec2 size);

  // The Canvas, Image and Text on this element's own object (nullptr when absent). Casts and the
  // renderer ask these of every element every frame, so they are looked up once per change of the
  // object's component list (components are only ever added).
  Canvas* ownCanvas() const { return siblings().canvas; }
  Image* image() const { return siblings().image; }
  Text* text() const { return siblings().text; }

  // The nearest canvas at or above this element, or nullptr (an element outside any canvas is
  // neither drawn nor hit).
  Canvas* canvas() const;
  RectFrame ScreenFrame() const;
  Vec2 ScreenCentre() const { return ScreenFrame().Centre(); }
  // The laid-out size in canvas units.
  Vec2 size() const { return ScreenFrame().size; }
  // The same layout from the parent's frame already at hand (nullptr when the direct parent has
  // no rectangle), so a walk down a canvas lays each element out once.
  RectFrame FrameFrom(const RectFrame* parentFrame, const Canvas& canvas) const;

 private:
  struct Siblings {
    size_t componentCount = 0;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
  };
  const Siblings& siblings() const;
  RectFrame FrameIn(const Canvas& canvas) const;
  RectFrame LayOut(const RectFrame& parent) const;
  RectFrame PlaceInWorld(const Canvas& canvas) const;

  mutable Siblings siblings_;
};

}  // namespace nk
