/*
 * Paints the barracks back to front, so later shapes cover earlier ones and the order of calls
 * sets the depth. Y grows downward, which is why heights are subtracted from a ground line. Level
 * 1 is a separate tent scene that returns early; later levels share a hall whose size follows the
 * look's growth, with extras switched on by level. The local helpers draw one prop each, placed by
 * the entry function.
 */
#include "art/BarrackArt.h"

#include "art/BuildingParts.h"
#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

void Tent(Canvas& c, float cx, float bottom, float hw, float h, Color cloth) {
  style::Body(c, Shape::Polygon({{cx - hw, bottom}, {cx, bottom - h}, {cx + hw, bottom}}, 1.5f), cloth, 2.0f);
  // Both stripes are 8 pixels wide at the ground and run to the same point just under the peak, so
  // they follow the slope of the cloth.
  for (float t : {-0.5f, 0.5f}) {
    c.Fill(Shape::Polygon({{cx + t * hw - 4, bottom}, {cx + 1, bottom - h + 4}, {cx + t * hw + 4, bottom}}), Hex(0xF4EEE0, 0.55f));
  }
  c.Fill(Shape::Polygon({{cx - 7, bottom}, {cx, bottom - h * 0.5f}, {cx + 7, bottom}}), Hex(0x3B2E2A));
  motif::Flag(c, {cx, bottom - h + 2}, 14, cloth, 0.5f);
}

void WeaponRack(Canvas& c, float x, float bottom, const BuildingLook& look) {
  for (int i = 0; i < 3; ++i) {
    const float sx = x + i * 6.0f;
    c.Fill(Shape::Capsule({sx, bottom}, {sx + 1, bottom - 30}, 1.1f), look.timber);
    // The spearhead starts a pixel below the top of the shaft, so no gap shows between them.
    style::Flat(c, Shape::Polygon({{sx + 1, bottom - 37}, {sx + 3.5f, bottom - 29}, {sx - 1.5f, bottom - 29}}), Hex(0xC9CED6), 0.8f);
  }
  style::Flat(c, Shape::Rect(x - 4, bottom - 14, x + 16, bottom - 11), look.timber, 0.8f);
}

void Shield(Canvas& c, Vec2 centre, float size, Color field, const BuildingLook& look) {
  // Reaches `size` above the centre but 1.3 times `size` below it, where the sides meet in a
  // point.
  const Shape s = Shape::Polygon({{centre.x - size, centre.y - size}, {centre.x + size, centre.y - size}, {centre.x + size, centre.y},
                                  {centre.x, centre.y + size * 1.3f}, {centre.x - size, centre.y}},
                                 1.0f);
  style::Body(c, s, field, 1.6f);
  c.Fill(Shape::Rect(centre.x - 1.2f, centre.y - size + 1, centre.x + 1.2f, centre.y + size), look.gilded ? look.trim : Hex(0xF4EEE0));
}

void Dummy(Canvas& c, float x, float bottom, const BuildingLook& look) {
  c.Fill(Shape::Capsule({x, bottom}, {x, bottom - 30}, 1.8f), look.timber);
  c.Fill(Shape::Capsule({x - 10, bottom - 22}, {x + 10, bottom - 22}, 1.6f), look.timber);
  // Body and head go over the crossed poles, leaving just the arms and the foot of the post in
  // view.
  style::Body(c, Shape::Ellipse({x, bottom - 18}, {6, 9}), Hex(0xD9B877), 1.4f);
  style::Body(c, Shape::Circle({x, bottom - 32}, 5), Hex(0xD9B877), 1.4f);
  c.Stroke(Shape::Circle({x, bottom - 18}, 3), Hex(0xC0392B), 1.3f);
}

}  // namespace

void DrawBarrack(Canvas& c, const Lot& lot, const BuildingLook& look) {
  if (look.radiant) parts::Aura(c, lot, Hex(0xFFE9A0));
  parts::Plate(c, lot, look);
  const float g = look.growth;
  if (look.level == 1) {
    Tent(c, 54, lot.base - 6, 36, 50, look.accent);
    WeaponRack(c, 96, lot.base - 2, look);
    return;
  }
  // Drawn before the hall so that the wall and roof overlap its left side and it seems to stand
  // behind.
  if (look.level >= 5) parts::Turret(c, 104, lot.base - 30, 12, 60 + g * 10, look, true);
  // The wall is about 40 pixels high at level 2 and 52 at level 7, while its right edge moves from
  // about 93 to 100.
  const float x0 = 12, x1 = 92 + g * 8, bottom = lot.base - 8, top = bottom - 38 - g * 14;
  parts::Wall(c, x0, x1, top, bottom, look);
  parts::Roof(c, x0, x1, top + 2, 26 + g * 8, look);
  parts::Door(c, (x0 + x1) * 0.5f, bottom, 16, 22, look);
  parts::Window(c, x0 + 14, top + 14, 8, 10, look);
  parts::Window(c, x1 - 14, top + 14, 8, 10, look);
  if (look.level >= 3) Shield(c, {(x0 + x1) * 0.5f, top + 10}, 7, look.accent, look);
  if (look.level >= 6) {
    // Crossed swords over the door.
    for (float side : {-1.0f, 1.0f}) {
      // The two blades mirror each other and cross at top + 3, over the shield drawn just before.
      const float cx = (x0 + x1) * 0.5f;
      style::Flat(c, Shape::Capsule({cx - side * 12, top - 10}, {cx + side * 12, top + 16}, 1.6f), Hex(0xE0E4EA), 1.0f);
    }
  }
  if (look.level >= 4) Dummy(c, lot.width - 14, lot.base + 2, look);
  // The rack gives way to the dummy from level 4, as both use the ground right of the hall.
  if (look.level == 2 || look.level == 3) WeaponRack(c, 100, lot.base, look);
  if (look.level >= 4) {
    Shield(c, {x0 + 30, bottom - 16}, 5, Hex(0x3E6FB0), look);
    Shield(c, {x1 - 30, bottom - 16}, 5, Hex(0x3E6FB0), look);
  }
}

}  // namespace nk::art
