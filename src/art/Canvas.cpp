/*
 * Turns shapes and paints into pixels by evaluating signed distance at pixel centres. Fill,
 * FillOutlined and Stroke all end in Sweep, which walks the clipped rectangle from Cover and hands
 * colour and coverage to Blend. The transform is shared state, so SetTransform has to run before
 * the drawing it should affect. ToImage only reads the accumulated floats, so drawing can go on
 * after it.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace nk::art {

namespace {

// A one-pixel ramp centred on the edge: distance -0.5 or less gives 1, 0 gives 0.5, and 0.5 or
// more gives 0.
float Coverage(float distancePixels) { return math::Clamp01(0.5f - distancePixels); }

constexpr float kStepSafety = 0.8f;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

Canvas::Canvas(int width, int height) : Canvas(width, height, 0, height) {}

Canvas::Canvas(int width, int height, int firstRow, int rowCount)
    : width_(width),
      height_(height),
      firstRow_(firstRow),
      rowCount_(rowCount),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(rowCount) * 4, 0.0f) {}

void Canvas::SetTransform(Vec2 offset, float scale) {
  offset_ = offset;
  scale_ = scale;
  invScale_ = 1.0f / scale;
}

// Half-open: x1 and y1 are excluded. The extra pixel on each side leaves room for the edge ramp,
// and a shape outside the kept rows yields an empty range that Sweep's loops skip.
Canvas::Span Canvas::Cover(const Shape& shape, float grow) const {
  const Bounds b = shape.Extent().Grown(grow);
  return {std::max(0, static_cast<int>(std::floor(offset_.x + b.x0 * scale_)) - 1),
          std::max(firstRow_, static_cast<int>(std::floor(offset_.y + b.y0 * scale_)) - 1),
          std::min(width_, static_cast<int>(std::ceil(offset_.x + b.x1 * scale_)) + 1),
          std::min(firstRow_ + rowCount_, static_cast<int>(std::ceil(offset_.y + b.y1 * scale_)) + 1)};
}

void Canvas::Fill(const Shape& shape, const Paint& paint) { Sweep(shape, paint, nullptr, 0.0f); }

void Canvas::FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
  Sweep(shape, paint, &outline, width * scale_);
}

void Canvas::Sweep(const Shape& shape, const Paint& paint, const Color* outline, float band) {
  const Span s = Cover(shape, 0.0f);
  const Color solid = paint.At({});
  for (int y = s.y0; y < s.y1; ++y) {
    int x = s.x0;
    while (x < s.x1) {
      const Vec2 p = ToDesign(x, y);
      const float d = shape.Distance(p) * scale_;
      // A distance bounds how fast coverage can change, so runs of pixels well outside or well
      // inside need no further distance evaluations. The factor leaves room for the shapes whose
      // distance is an estimate (ellipses, tapered capsules).
      const int run = std::max(1, static_cast<int>((std::abs(d) - band - 0.5f) * kStepSafety));
      if (d >= 0.5f) {
        // At d = 10.5 this jumps (10.5 - 0.5) * 0.8 = 8 pixels; the minimum of 1 keeps the loop
        // advancing.
        x += std::max(1, static_cast<int>((d - 0.5f) * kStepSafety));
        continue;
      }
      // Beyond band and ramp both Coverage terms would be 1, so the plain fill goes down at full
      // strength. With band 2 and d = -12.5, one distance serves (12.5 - 2 - 0.5) * 0.8 = 8
      // pixels.
      const bool solidInside = d <= -(band + 0.5f);
      const int end = solidInside ? std::min(s.x1, x + run) : x + 1;
      for (; x < end; ++x) {
        const Vec2 q = ToDesign(x, y);
        const Color fill = paint.Uniform() ? solid : paint.At(q);
        if (solidInside) {
          Blend(x, y, fill, 1.0f);
        } else if (outline) {
          // Inside the band the outline shows; further in the fill takes over smoothly.
          Blend(x, y, Mix(*outline, fill, Coverage(d + band)), Coverage(d));
        } else {
          Blend(x, y, fill, Coverage(d));
        }
      }
    }
  }
}

void Canvas::Stroke(const Shape& shape, Color color, float width) { Fill(shape.Ring(width), color); }

Image Canvas::ToImage() const {
  Image image(width_, rowCount_);
  for (int y = 0; y < rowCount_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float* s = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
      std::uint8_t* d = image.Pixel(x, y);
      const float a = s[3];
      // Alpha this low would round to byte 0 anyway, and skipping it avoids dividing by zero.
      if (a <= 1.0f / 512.0f) continue;
      const float unpremultiply = 1.0f / a;
      d[0] = ToByte(s[0] * unpremultiply);
      d[1] = ToByte(s[1] * unpremultiply);
      d[2] = ToByte(s[2] * unpremultiply);
      d[3] = ToByte(a);
    }
  }
  return image;
}

}  // namespace nk::art
