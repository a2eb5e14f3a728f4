/*
 * Draws three projectiles and registers them with the catalog as sprites. Arrow and bolt share
 * Shaft with different sizes and colours, while the cannonball has its own painter.
 */
#include "art/ProjectileArt.h"

#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

// A shaft with a head at the top and fletching at the bottom, centred in a w x h sprite.
void Shaft(Canvas& c, float w, float h, float thickness, Color head, Color fletch) {
  const float cx = w * 0.5f, headLen = h * 0.22f;
  // Mirrors one fletching vane about the centre line; the shaft drawn next covers the inner edges.
  for (float side : {-1.0f, 1.0f}) {
    style::Flat(c, Shape::Polygon({{cx, h - 12}, {cx + side * w * 0.42f, h - 2}, {cx + side * w * 0.42f, h - 8}, {cx, h - 20}}, 0.4f), fletch, 0.8f);
  }
  style::Flat(c, Shape::Capsule({cx, h - 3}, {cx, headLen}, thickness), Hex(0x8C5C34), 0.8f);
  // The back is notched: at height 40 the barbs reach y 10.8 but the middle only 7.8.
  style::Body(c, Shape::Polygon({{cx, 1.5f}, {cx + w * 0.32f, headLen + 2}, {cx, headLen - 1}, {cx - w * 0.32f, headLen + 2}}, 0.5f), head, 1.0f);
}

void Cannonball(Canvas& c) {
  // The trail fades from clear at its tail to 55% near the ball, which is painted over its upper
  // end.
  c.Fill(Shape::Capsule({14, 26}, {14, 16}, 6.0f, 9.0f), Paint::Linear({14, 27}, Hex(0xFFB347, 0.0f), {14, 14}, Hex(0xFFB347, 0.55f)));
  c.FillOutlined(Shape::Circle({14, 12}, 9.5f), Paint::Radial({10.5f, 8.5f}, 13, Hex(0x8A8C98), Hex(0x26252C)), Hex(0x141318), 1.6f);
  c.Fill(Shape::Circle({10.5f, 8.5f}, 2.6f), Hex(0xFFFFFF, 0.55f));
}

}  // namespace

void AddProjectileSprites(SpriteCatalog& catalog) {
  catalog.Add("projectile.arrow", 12, 40, {0.5f, 0.5f}, [](Canvas& c) { Shaft(c, 12, 40, 1.1f, Hex(0xC9CED6), Hex(0xF2F0E8)); });
  catalog.Add("projectile.bolt", 18, 52, {0.5f, 0.5f}, [](Canvas& c) { Shaft(c, 18, 52, 2.0f, Hex(0x8D96A6), Hex(0xE0862B)); });
  // The pivot is the ball's centre, y 12 of 36, so the trail does not shift it.
  catalog.Add("projectile.cannonball", 28, 36, {0.5f, 12.0f / 36.0f}, Cannonball);
}

}  // namespace nk::art
