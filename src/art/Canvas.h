#pragma once
// The rasteriser every sprite is drawn with. It composites in premultiplied float RGBA (so
// blending many translucent layers neither bands nor darkens edges) and hands out a straight-alpha
// RGBA8 `Image` at the end. Coverage comes from each shape's signed distance, which gives
// anti-aliased fills and outlines at the cost of one distance evaluation per pixel of the shape's
// bounding box.
//
// Drawing coordinates are "design" pixels mapped to canvas pixels by an optional offset and
// scale, so the same drawing code can paint a building at full size in the atlas and as a small
// portrait on a build-bar button.
#include <vector>

#include "art/Image.h"
#include "art/Paint.h"
#include "art/Shape.h"

namespace nk::art {

class Canvas {
 public:
  Canvas(int width, int height);
  // A band of a width×height canvas: only rows firstRow .. firstRow + rowCount - 1 are kept and
  // drawn, each exactly as on the whole canvas (a pixel's colour depends on nothing outside it),
  // so one picture can be drawn in bands at once.
  Canvas(int width, int height, int firstRow, int rowCount);

  // The whole canvas, whatever band is kept.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Design point p lands on canvas pixel offset + p * scale.
  void SetTransform(Vec2 offset, float scale);

  void Fill(const Shape& shape, const Paint& paint);
  // Fills the shape and draws a band of `width` just inside its edge in `outline`.
  void FillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
  void Stroke(const Shape& shape, Color color, float width);

  // The kept rows.
  Image ToImage() const;

 private:
  struct Span {
    int x0, y0, x1, y1;
  };
  Span Cover(const Shape& shape, float grow) const;
  Vec2 ToDesign(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f - offset_.x) * invScale_, (static_cast<float>(y) + 0.5f - offset_.y) * invScale_};
  }
  // Fills the shape, with an outline band of `band` canvas pixels when `outline` is given.
  void Sweep(const Shape& shape, const Paint& paint, const Color* outline, float band);
  // Premultiplied "over" of colour `c` at `coverage` onto pixel (x, y); called for every covered
  // pixel, so it lives here to be inlined.
  void Blend(int x, int y, Color c, float coverage) {
    const float a = c.a * coverage;
    if (a <= 0.0f) return;
    float* d = &pixels_[(static_cast<std::size_t>(y - firstRow_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
    const float keep = 1.0f - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
  }

  int width_;
  int height_;
  int firstRow_;
  int rowCount_;
  Vec2 offset_;
  float scale_ = 1.0f;
  float invScale_ = 1.0f;
  std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace nk::art
