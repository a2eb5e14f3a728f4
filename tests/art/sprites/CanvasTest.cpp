/*
 * Draws shapes on small canvases and reads single pixels back from the resulting image. Coverage
 * is judged by alpha: exactly 255 inside, 0 outside and a range where an edge may cross the pixel.
 * Colour is read where layers, outlines or straight alpha matter. ToImage can be called between
 * fills, so a test can look at a canvas and then draw on.
 */
#include "art/Canvas.h"

#include <gtest/gtest.h>

namespace nk::art {
namespace {

// Both alpha bounds are inclusive; equal bounds demand that exact value.
struct Probe {
  int x, y;
  int minAlpha, maxAlpha;
};

void ExpectAlpha(const Image& image, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    const int a = image.Pixel(p.x, p.y)[3];
    EXPECT_GE(a, p.minAlpha) << p.x << "," << p.y;
    EXPECT_LE(a, p.maxAlpha) << p.x << "," << p.y;
  }
}

TEST(Canvas, EdgesAreAntiAliasedAndInteriorsSolid) {
  Canvas c(32, 32);
  // The top of the circle is at 16 - 10.5 = 5.5, the middle of pixel row 5.
  c.Fill(Shape::Circle({16, 16}, 10.5f), Color{1, 0, 0, 1});
  // Centre solid; pixel (16, 5) has its centre on the edge and is about half covered; outside empty.
  ExpectAlpha(c.ToImage(), {{16, 16, 255, 255}, {16, 5, 100, 160}, {16, 3, 0, 0}, {2, 2, 0, 0}, {16, 25, 255, 255}});
}

TEST(Canvas, ShapesCoverWhatTheyDescribe) {
  struct Case {
    const char* name;
    Shape shape;
    Probe inside, outside;
  };
  // Box takes half sizes: turned by 90 degrees, {12, 2} reaches from y = 4 to 28 but only from x =
  // 14 to 18. Clip removes the side its direction points to, and y grows downwards, so {0, 1} cuts
  // away the lower half.
  const Case cases[] = {
      {"rect", Shape::Rect(4, 4, 20, 12), {12, 8, 255, 255}, {12, 14, 0, 0}},
      {"rounded rect corner is cut", Shape::Rect(4, 4, 28, 28, 10), {16, 16, 255, 255}, {4, 4, 0, 0}},
      {"turned box", Shape::Box({16, 16}, {12, 2}, 0, 90), {16, 5, 255, 255}, {5, 16, 0, 0}},
      {"ellipse", Shape::Ellipse({16, 16}, {14, 4}), {4, 16, 200, 255}, {16, 23, 0, 0}},
      {"capsule", Shape::Capsule({4, 4}, {28, 28}, 3), {16, 16, 255, 255}, {28, 4, 0, 0}},
      {"tapered capsule", Shape::Capsule({6, 16}, {26, 16}, 5, 1), {8, 19, 200, 255}, {25, 19, 0, 0}},
      {"triangle", Shape::Polygon({{2, 30}, {16, 2}, {30, 30}}), {16, 20, 255, 255}, {4, 6, 0, 0}},
      {"ring leaves a hole", Shape::Circle({16, 16}, 10).Ring(3), {16, 6, 200, 255}, {16, 16, 0, 0}},
      {"clip keeps the upper half", Shape::Circle({16, 16}, 10).Clip({16, 16}, {0, 1}), {16, 10, 255, 255}, {16, 22, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new canvas for each case, so that an earlier shape cannot satisfy or spoil a probe.
    Canvas c(32, 32);
    c.Fill(k.shape, Color{0, 0, 1, 1});
    ExpectAlpha(c.ToImage(), {k.inside, k.outside});
  }
}

TEST(Canvas, OutputIsStraightAlphaAndLayersComposite) {
  Canvas c(8, 8);
  c.Fill(Shape::Rect(0, 0, 8, 8), Color{1, 0, 0, 0.5f});
  const Image first = c.ToImage();
  const std::uint8_t* half = first.Pixel(4, 4);
  EXPECT_EQ(half[0], 255) << "colour is not darkened by its own alpha";
  EXPECT_NEAR(half[3], 128, 1);
  c.Fill(Shape::Rect(0, 0, 8, 8), Color{0, 0, 1, 0.5f});
  const Image second = c.ToImage();
  const std::uint8_t* both = second.Pixel(4, 4);
  // Blue at 0.5 over red at 0.5 gives an alpha of 0.5 + 0.5 * 0.5 = 0.75, or 191. Red contributes
  // 0.25 of that, a third (85), and blue 0.5, two thirds (170).
  EXPECT_NEAR(both[3], 191, 1);
  EXPECT_NEAR(both[0], 85, 2);
  EXPECT_NEAR(both[2], 170, 2);
}

TEST(Canvas, OutlineBandSitsInsideTheEdge) {
  Canvas c(32, 32);
  c.FillOutlined(Shape::Rect(4, 4, 28, 28), Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, 3);
  const Image image = c.ToImage();
  // The band of 3 reaches from the edge at x = 4 to x = 7, so pixel 5 lies within it.
  EXPECT_LT(image.Pixel(5, 16)[0], 30) << "outline";
  EXPECT_EQ(image.Pixel(16, 16)[0], 255) << "fill";
  EXPECT_EQ(image.Pixel(2, 16)[3], 0) << "nothing outside";
}

TEST(Canvas, TransformScalesDesignCoordinates) {
  Canvas c(32, 32);
  // Design coordinates are halved and then moved to (16, 16), so -8..8 becomes 12..20. Without the
  // scale the square would span 8..24 and cover the two probes expected to be empty.
  c.SetTransform({16, 16}, 0.5f);
  c.Fill(Shape::Rect(-8, -8, 8, 8), Color{0, 1, 0, 1});
  ExpectAlpha(c.ToImage(), {{16, 16, 255, 255}, {13, 13, 255, 255}, {10, 16, 0, 0}, {22, 16, 0, 0}});
}

}  // namespace
}  // namespace nk::art
