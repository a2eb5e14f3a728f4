/*
 * Turns anchors, pivot, offset and size into a frame in screen pixels. ScreenFrame finds the
 * canvas, FrameIn recurses up the parents, and FrameFrom picks between layout in a parent frame,
 * against the screen root, or in the world through the canvas's camera. Nothing laid out is
 * stored, so each query walks up the tree again unless the caller passes the parent's frame to
 * FrameFrom.
 */
#include "platform/RectTransform.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace nk {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

std::array<Vec2, 4> RectFrame::Corners() const {
  return {PointAt({0.0f, 0.0f}), PointAt({0.0f, size.y}), PointAt(size), PointAt({size.x, 0.0f})};
}

float RectFrame::Rotation() const { return math::NormalizeDegrees(std::atan2(axisX.y, axisX.x) * math::kRad2Deg); }

bool RectFrame::Contains(Vec2 screenPoint) const {
  const float det = Cross(axisX, axisY);
  // Parallel or zero axes, as from a zero scale, give no area and would make the divisions below
  // meaningless.
  if (std::abs(det) < 1e-12f) return false;
  // Local coordinates of the point, by Cramer's rule on origin + axisX·u + axisY·v.
  const Vec2 d = screenPoint - origin;
  // Axes (2, 0) and (0, 2) give det 4, so an offset of (10, 6) pixels becomes u = 5, v = 3 canvas
  // units, comparable with size even when the frame is turned.
  const float u = Cross(d, axisY) / det;
  const float v = Cross(axisX, d) / det;
  return u >= 0.0f && u <= size.x && v >= 0.0f && v <= size.y;
}

// The sibling cache is left empty: copied pointers would lead to the template's components, and an
// equal component count would hide it.
RectTransform::RectTransform(const RectTransform& other)
    : Behaviour<RectTransform>(other),
      anchorMin(other.anchorMin),
      anchorMax(other.anchorMax),
      pivot(other.pivot),
      anchoredPosition(other.anchoredPosition),
      sizeDelta(other.sizeDelta) {}

const RectTransform::Siblings& RectTransform::siblings() const {
  const auto& components = gameObject().components();
  // The initial count of 0 never matches, since this component is itself in the list.
  if (siblings_.componentCount == components.size()) return siblings_;
  siblings_ = {components.size(), GetComponent<Canvas>(), GetComponent<Image>(), GetComponent<Text>()};
  return siblings_;
}

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 anchoredPos, Vec2 size) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = anchor;
  anchoredPosition = anchoredPos;
  sizeDelta = size;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectFrame RectTransform::ScreenFrame() const {
  const Canvas* c = canvas();
  return c != nullptr ? FrameIn(*c) : RectFrame{};
}

RectFrame RectTransform::FrameIn(const Canvas& c) const {
  const GameObject* parent = gameObject().parent();
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect == nullptr) return FrameFrom(nullptr, c);
  // A nested canvas is laid out in the rectangle of the canvas around it.
  const bool ownCanvas = &c.gameObject() == &gameObject();
  // A canvas on this object is not above its parent, so the parent must look up its own canvas
  // instead of using c.
  const RectFrame parentFrame = ownCanvas ? parentRect->ScreenFrame() : parentRect->FrameIn(c);
  return FrameFrom(&parentFrame, c);
}

RectFrame RectTransform::FrameFrom(const RectFrame* parentFrame, const Canvas& c) const {
  const bool ownCanvas = &c.gameObject() == &gameObject();
  // A world canvas goes by its transform even when nested under another rectangle.
  if (c.renderMode == CanvasMode::World && (ownCanvas || parentFrame == nullptr)) return PlaceInWorld(c);
  if (parentFrame != nullptr) return LayOut(*parentFrame);
  return ownCanvas ? c.ScreenRootFrame() : LayOut(c.ScreenRootFrame());
}

RectFrame RectTransform::LayOut(const RectFrame& parent) const {
  // In a 200 × 100 parent, anchors (0, 0) to (1, 0), pivot (0.5, 0), sizeDelta (-20, 30) and
  // offset (0, 5) give span (200, 0), size (180, 30) and pivotLocal (100, 5).
  const Vec2 lo = Vec2::Scale(anchorMin, parent.size);
  const Vec2 span = Vec2::Scale(anchorMax - anchorMin, parent.size);
  const Vec2 size = span + sizeDelta;
  const Vec2 pivotLocal = lo + Vec2::Scale(span, pivot) + anchoredPosition;
  // The element's axes are the parent's, turned by its local rotation and stretched by its scale.
  const float angle = transform().localRotation();
  const Vec2 rx = angle == 0.0f ? Vec2{1.0f, 0.0f} : math::RightAxis(angle);
  const Vec2 ry = angle == 0.0f ? Vec2{0.0f, 1.0f} : math::UpAxis(angle);
  const Vec2 scale = transform().localScale();
  RectFrame f;
  // The parent's axes already hold its own turn and scale, so both accumulate down the tree.
  f.axisX = (parent.axisX * rx.x + parent.axisY * rx.y) * scale.x;
  f.axisY = (parent.axisX * ry.x + parent.axisY * ry.y) * scale.y;
  f.size = size;
  // Steps back from the pivot along the finished axes, which keeps the pivot fixed under rotation
  // and scale.
  f.origin = parent.PointAt(pivotLocal) - f.axisX * (pivot.x * size.x) - f.axisY * (pivot.y * size.y);
  return f;
}

RectFrame RectTransform::PlaceInWorld(const Canvas& canvas) const {
  const Camera* camera = canvas.viewCamera();
  if (camera == nullptr) return {};
  // Pixels per canvas unit: 0.01 world units per unit at 100 pixels per world unit gives 1.
  const float k = canvas.worldUnitsPerUnit * camera->pixelsPerUnit();
  const float angle = transform().rotation();
  const Vec2 scale = transform().lossyScale();
  RectFrame f;
  f.axisX = math::RightAxis(angle) * (scale.x * k);
  f.axisY = math::UpAxis(angle) * (scale.y * k);
  f.size = sizeDelta;
  const Vec2 pivotScreen = camera->WorldToScreen(transform().position());
  f.origin = pivotScreen - f.axisX * (pivot.x * f.size.x) - f.axisY * (pivot.y * f.size.y);
  return f;
}

}  // namespace nk
