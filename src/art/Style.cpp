/*
 * Stateless helpers that turn a base colour into the paints a shape needs. Lighten and Darken feed
 * Lit and OutlineOf, which Body combines for a shaded fill and Flat uses only for its outline.
 * Shadow, Glow and Sparkle fill without an outline.
 */
#include "art/Style.h"

#include <cmath>

namespace nk::art::style {

Color Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The white target carries the colour's own alpha, so only the channels differ between the two
// ends of the mix; Darken does the same with black.
Color Lighten(Color c, float amount) { return Mix(c, {1, 1, 1, c.a}, amount); }

Color Darken(Color c, float amount) { return Mix(c, {0, 0, 0, c.a}, amount); }

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color OutlineOf(Color base) {
  // A dark, slightly cooler shade of the fill keeps outlines soft and in the fill's family.
  Color d = Darken(base, 0.62f);
  d.b = std::min(1.0f, d.b + 0.04f);
  // Outlines keep at least 0.85 alpha, so a fill at 0.3 still gets a clear edge while an opaque
  // one stays at 1.
  return WithAlpha(d, std::max(base.a, 0.85f));
}

Paint Lit(const Shape& shape, Color base, float strength) {
  const Bounds b = shape.Extent();
  return Paint::Linear({b.x0, b.y0}, Lighten(base, 0.22f * strength), {b.x1, b.y1}, Darken(base, 0.16f * strength));
}

void Body(Canvas& canvas, const Shape& shape, Color base, float outline) {
  canvas.FillOutlined(shape, Lit(shape, base), OutlineOf(base), outline);
}

void Flat(Canvas& canvas, const Shape& shape, Color base, float outline) {
  canvas.FillOutlined(shape, base, OutlineOf(base), outline);
}

void Shadow(Canvas& canvas, Vec2 centre, Vec2 radii, float opacity) {
  const Shape s = Shape::Ellipse(centre, radii);
  // The gradient spans the longer radius, so the rim is faintest at the ends of the long axis.
  // With opacity 0.28 it fades to 0.098 there, not to zero.
  canvas.Fill(s, Paint::Radial(centre, std::max(radii.x, radii.y), {0.05f, 0.05f, 0.12f, opacity},
                               {0.05f, 0.05f, 0.12f, opacity * 0.35f}));
}

void Glow(Canvas& canvas, Vec2 centre, float radius, Color color) {
  // The outer stop keeps the same red, green and blue and drops only alpha, so the fade doesn't
  // drift towards another hue.
  canvas.Fill(Shape::Circle(centre, radius), Paint::Radial(centre, radius, color, WithAlpha(color, 0.0f)));
}

void Sparkle(Canvas& canvas, Vec2 centre, float radius, Color color) {
  // Sets how pinched the star is: at radius 10 the tips reach 10 along the axes while the inner
  // corners sit 2.8 across and 2.8 down from the centre.
  const float w = radius * 0.28f;
  canvas.Fill(Shape::Polygon({{centre.x, centre.y - radius}, {centre.x + w, centre.y - w}, {centre.x + radius, centre.y},
                              {centre.x + w, centre.y + w}, {centre.x, centre.y + radius}, {centre.x - w, centre.y + w},
                              {centre.x - radius, centre.y}, {centre.x - w, centre.y - w}}),
              color);
}

}  // namespace nk::art::style
