/*
 * Draws the recurring motifs at whatever place and size the caller asks for. Each function derives
 * its points from an anchor and one or two lengths, so a motif keeps its proportions when scaled,
 * and y grows downwards, so heights are subtracted. Layers go from back to front: a halo or body
 * first, then shading and highlights. Nothing is kept between calls.
 */
#include "art/Motifs.h"

#include <cmath>

#include "art/Style.h"

namespace nk::art::motif {

using style::Hex;

namespace {

Vec2 Turn(Vec2 v, float degrees) { return math::Rotate(v, degrees); }

}  // namespace

void Crystal(Canvas& c, Vec2 base, float height, float width, float degrees, Color color) {
  const float hw = width * 0.5f;
  // Maps points measured from the foot and turns them about it, so a leaning crystal stays planted
  // on `base`. Upright at (50, 90) with height 40 and width 20, the tip is at (50, 50), the
  // shoulders are at y 61.2, x 40 and 60, and the feet at x 42 and 58.
  auto at = [&](float x, float y) { return base + Turn({x, y}, degrees); };
  const Vec2 tip = at(0, -height), shoulderL = at(-hw, -height * 0.72f), shoulderR = at(hw, -height * 0.72f);
  const Vec2 footL = at(-hw * 0.8f, 0), footR = at(hw * 0.8f, 0);
  c.FillOutlined(Shape::Polygon({footL, shoulderL, tip, shoulderR, footR}, 0.6f), style::Lit(Shape::Circle(base, height), color),
                 style::OutlineOf(color), 1.6f);
  // The left facet catches the light, the right one falls into shade.
  c.Fill(Shape::Polygon({at(-hw * 0.55f, -height * 0.08f), at(-hw * 0.7f, -height * 0.7f), tip, at(-hw * 0.05f, -height * 0.7f),
                         at(-hw * 0.1f, -height * 0.08f)}),
         style::WithAlpha(style::Lighten(color, 0.6f), 0.75f));
  c.Fill(Shape::Polygon({at(hw * 0.25f, -height * 0.1f), at(hw * 0.3f, -height * 0.68f), tip, at(hw * 0.75f, -height * 0.7f),
                         at(hw * 0.6f, -height * 0.1f)}),
         style::WithAlpha(style::Darken(color, 0.25f), 0.6f));
}

void Log(Canvas& c, Vec2 centre, float length, float radius, Color bark) {
  // These are the ends of the capsule's axis. The round caps add a radius at each end, so a log of
  // length 40 and radius 6 takes up 52 pixels.
  const Vec2 a{centre.x - length * 0.5f, centre.y}, b{centre.x + length * 0.5f, centre.y};
  style::Body(c, Shape::Capsule(a, b, radius), bark, 1.6f);
  // The highlight stops just short of the end grain: with radius 10 its cap ends 8.2 before b and
  // the grain begins 8 before it.
  c.Fill(Shape::Capsule({a.x + 2, a.y - radius * 0.45f}, {b.x - radius, b.y - radius * 0.45f}, radius * 0.18f),
         style::WithAlpha(style::Lighten(bark, 0.3f), 0.6f));
  const Color wood = Hex(0xE8C08A);
  style::Flat(c, Shape::Ellipse(b, {radius * 0.8f, radius}), wood, 1.4f);
  c.Stroke(Shape::Ellipse(b, {radius * 0.42f, radius * 0.55f}), style::Darken(wood, 0.3f), 1.0f);
}

void Flag(Canvas& c, Vec2 poleBase, float height, Color cloth, float wave) {
  const Vec2 top{poleBase.x, poleBase.y - height};
  style::Flat(c, Shape::Capsule(poleBase, top, 1.4f), Hex(0x6B4A2E), 1.0f);
  // `wave` 0.5 leaves the cloth level, and 0 and 1 move it by 0.15 of its height up or down. At
  // height 50 the cloth is 16 high, so wave 0 gives -2.4. Only the upper middle point and the tip
  // get the sway; the two points by the pole stay attached.
  const float w = height * 0.55f, h = height * 0.32f, sway = (wave - 0.5f) * h * 0.3f;
  style::Body(c,
              Shape::Polygon({{top.x + 1, top.y + 1}, {top.x + w * 0.55f, top.y + sway}, {top.x + w, top.y + h * 0.5f + sway},
                              {top.x + w * 0.5f, top.y + h * 0.62f}, {top.x + 1, top.y + h}},
                             0.5f),
              cloth, 1.4f);
  style::Flat(c, Shape::Circle(top, 2.2f), Hex(0xF2C94C), 0.8f);
}

void Banner(Canvas& c, Vec2 top, float width, float height, Color cloth, bool emblem) {
  const float hw = width * 0.5f;
  // The lower corners hang to the full height and the middle only to 0.8 of it: at height 40 they
  // are 40 and 32 below `top`. The rod is painted afterwards to cover the cloth's upper edge, and
  // it sticks out 2 pixels on each side.
  style::Body(c,
              Shape::Polygon({{top.x - hw, top.y}, {top.x + hw, top.y}, {top.x + hw, top.y + height},
                              {top.x, top.y + height * 0.8f}, {top.x - hw, top.y + height}},
                             0.5f),
              cloth, 1.4f);
  style::Flat(c, Shape::Rect(top.x - hw - 2, top.y - 2, top.x + hw + 2, top.y + 1.5f, 1.0f), Hex(0x6B4A2E), 1.0f);
  if (emblem) {
    const Vec2 e{top.x, top.y + height * 0.42f};
    style::Flat(c, Shape::Polygon({{e.x, e.y - hw * 0.6f}, {e.x + hw * 0.5f, e.y}, {e.x, e.y + hw * 0.6f}, {e.x - hw * 0.5f, e.y}}),
                Hex(0xF2C94C), 1.0f);
  }
}

void Coin(Canvas& c, Vec2 centre, float radius) {
  const Color gold = Hex(0xF4B942);
  // The lower limits keep the lines visible on small coins: radius 10 would give an outline of 1.0
  // and gets 1.5, while radius 30 gets 3.
  style::Body(c, Shape::Circle(centre, radius), gold, std::max(1.5f, radius * 0.1f));
  c.Stroke(Shape::Circle(centre, radius * 0.74f), Hex(0xC98A1B), std::max(1.0f, radius * 0.08f));
  const float s = radius * 0.42f;
  // The crown is lowered a little because its middle peak is taller than its base is deep. At
  // radius 20, s is 8.4 and the crown runs from 5.04 above the centre to 5.88 below.
  const Vec2 o{centre.x, centre.y + s * 0.2f};
  c.Fill(Shape::Polygon({{o.x - s, o.y + s * 0.5f}, {o.x - s, o.y - s * 0.6f}, {o.x - s * 0.5f, o.y - s * 0.05f},
                         {o.x, o.y - s * 0.8f}, {o.x + s * 0.5f, o.y - s * 0.05f}, {o.x + s, o.y - s * 0.6f},
                         {o.x + s, o.y + s * 0.5f}},
                        radius * 0.03f),
         Hex(0xB5740E));
  c.Fill(Shape::Ellipse({centre.x - radius * 0.35f, centre.y - radius * 0.45f}, {radius * 0.28f, radius * 0.14f}),
         style::WithAlpha({1, 1, 1, 1}, 0.55f));
}

void Flame(Canvas& c, Vec2 base, float height, Color outer, Color inner) {
  // `w` is nominal: the widest points lie 0.55 w to each side, so the drop is 1.1 w across. Both
  // drops stand on `base`, which keeps the smaller core low in the flame; at height 40 it is 24.8
  // high.
  auto drop = [&](float h, float w) {
    return Shape::Polygon({{base.x, base.y - h}, {base.x + w * 0.55f, base.y - h * 0.45f}, {base.x + w * 0.5f, base.y - h * 0.12f},
                           {base.x, base.y}, {base.x - w * 0.5f, base.y - h * 0.12f}, {base.x - w * 0.55f, base.y - h * 0.45f}},
                          w * 0.12f);
  };
  c.Fill(drop(height, height * 0.62f), outer);
  c.Fill(drop(height * 0.62f, height * 0.36f), inner);
}

void Wisp(Canvas& c, Vec2 centre, float radius) {
  const Color violet = Hex(0xB76CF0);
  style::Glow(c, centre, radius, style::WithAlpha(violet, 0.55f));
  // The body is drawn at 0.55 of the radius so that the halo shows around it. At radius 20 its top
  // is 13.75 above the centre.
  const float r = radius * 0.55f;
  style::Body(c,
              Shape::Polygon({{centre.x + r * 0.15f, centre.y - r * 1.25f}, {centre.x + r * 0.85f, centre.y - r * 0.1f},
                              {centre.x + r * 0.55f, centre.y + r * 0.7f}, {centre.x, centre.y + r * 0.9f},
                              {centre.x - r * 0.6f, centre.y + r * 0.65f}, {centre.x - r * 0.85f, centre.y},
                              {centre.x - r * 0.35f, centre.y - r * 0.55f}},
                             r * 0.12f),
              violet, std::max(1.4f, r * 0.1f));
  c.Fill(Shape::Circle({centre.x - r * 0.05f, centre.y + r * 0.25f}, r * 0.42f), Hex(0xF1DBFF));
  style::Sparkle(c, {centre.x + r * 0.8f, centre.y - r * 0.9f}, r * 0.35f, Hex(0xFFFFFF, 0.9f));
}

void Sun(Canvas& c, Vec2 centre, float radius) {
  for (int i = 0; i < 8; ++i) {
    const Vec2 dir = Turn({0, -1}, 45.0f * static_cast<float>(i));
    // With their round ends the rays reach 1.67 times the radius, so a sun of radius 13 needs
    // nearly 22 pixels of room around its centre.
    c.Fill(Shape::Capsule(centre + dir * (radius * 1.2f), centre + dir * (radius * 1.55f), radius * 0.12f), Hex(0xFFE07A));
  }
  style::Glow(c, centre, radius * 1.3f, Hex(0xFFF2B0, 0.5f));
  style::Body(c, Shape::Circle(centre, radius), Hex(0xFFC93C), std::max(1.2f, radius * 0.1f));
}

void Moon(Canvas& c, Vec2 centre, float radius, Color shadowSky) {
  style::Glow(c, centre, radius * 1.4f, Hex(0xDDE6FF, 0.3f));
  style::Body(c, Shape::Circle(centre, radius), Hex(0xF1EBD0), std::max(1.2f, radius * 0.08f));
  // The crescent comes from covering part of the disc, not from cutting it, so `shadowSky` has to
  // match the background. The cover also spills past the moon: at radius 12 it reaches 16.3 from
  // the centre towards the upper right, over the glow.
  c.Fill(Shape::Circle({centre.x + radius * 0.45f, centre.y - radius * 0.3f}, radius * 0.82f), shadowSky);
  c.Fill(Shape::Circle({centre.x - radius * 0.45f, centre.y + radius * 0.25f}, radius * 0.14f), Hex(0xD8CFAE));
}

}  // namespace nk::art::motif
