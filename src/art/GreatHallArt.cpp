/*
 * Paints the great hall from back to front around the lot's centre line. DrawGreatHall derives the
 * wall and roof measurements from growth and passes the resulting heights to Dome and Portico, so
 * those follow when the hall grows. Level, stone, gilded and radiant each switch decoration on or
 * off independently in this code. The order matters: the portico has to come after the walls,
 * windows and door it stands in front of.
 */
#include "art/GreatHallArt.h"

#include <algorithm>

#include "art/BuildingParts.h"
#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

void Dome(Canvas& c, float cx, float base, float radius, const BuildingLook& look) {
  // Radiant wins over gilded, and gilded over the plain blue.
  const Color dome = look.radiant ? style::Hex(0xF2C14E) : look.gilded ? look.accent : style::Hex(0x5E8FB8);
  style::Body(c, Shape::Rect(cx - radius * 0.8f, base - radius * 0.35f, cx + radius * 0.8f, base + 2), look.wall, 1.6f);
  // The clip removes the lower half of the circle. Its centre lies 0.35 radius above base, so the
  // top is at 1.35 radius, exactly where the finial below begins.
  style::Body(c, Shape::Circle({cx, base - radius * 0.35f}, radius).Clip({cx, base - radius * 0.35f}, {0, 1}), dome, 2.0f);
  c.Fill(Shape::Ellipse({cx - radius * 0.35f, base - radius * 0.85f}, {radius * 0.22f, radius * 0.3f}), style::Hex(0xFFFFFF, 0.35f));
  style::Flat(c, Shape::Capsule({cx, base - radius * 1.35f}, {cx, base - radius * 1.7f}, 1.6f), look.trim, 1.0f);
  style::Flat(c, Shape::Circle({cx, base - radius * 1.75f}, 2.6f), look.trim, 1.0f);
}

void Portico(Canvas& c, const Lot& lot, const BuildingLook& look, float top) {
  const int pillars = look.level >= 6 ? 6 : look.level >= 4 ? 4 : 2;
  const float span = look.level >= 4 ? 112 : 56;
  const float x0 = lot.cx - span * 0.5f, x1 = lot.cx + span * 0.5f;
  // Pillars stand on both ends of the span, leaving pillars - 1 gaps: 56 for two, about 37.3 for
  // four and 22.4 for six. A count of one would divide by zero.
  const float step = span / static_cast<float>(pillars - 1);
  for (int i = 0; i < pillars; ++i) {
    const float x = x0 + step * static_cast<float>(i);
    style::Body(c, Shape::Rect(x - 4, top, x + 4, lot.base - 6), style::Lighten(look.wall, 0.15f), 1.5f);
    style::Flat(c, Shape::Rect(x - 6, top - 3, x + 6, top + 2, 1.0f), look.gilded ? look.trim : look.wall, 1.2f);
  }
  // Steps.
  for (int i = 0; i < 2; ++i) {
    const float y = lot.base - 6 + i * 4.0f, w = span * 0.5f + 8 + i * 6.0f;
    style::Body(c, Shape::Rect(lot.cx - w, y, lot.cx + w, y + 5, 1.0f), style::Darken(look.wall, 0.05f), 1.4f);
  }
  if (look.level >= 4) {
    const Shape pediment = Shape::Polygon({{x0 - 10, top - 2}, {lot.cx, top - 26}, {x1 + 10, top - 2}}, 1.5f);
    style::Body(c, pediment, look.wall, 2.0f);
    if (look.gilded) motif::Coin(c, {lot.cx, top - 10}, 6.0f);
  }
}

}  // namespace

void DrawGreatHall(Canvas& c, const Lot& lot, const BuildingLook& look) {
  if (look.radiant) parts::Aura(c, lot, style::Hex(0xFFE08A));
  parts::Plate(c, lot, look);
  const float g = look.growth, hw = 70 + g * 10;
  const float bottom = lot.base - (look.stone ? 10.0f : 2.0f), top = bottom - 42 - g * 16;
  parts::Wall(c, lot.cx - hw, lot.cx + hw, top, bottom, look);
  parts::Roof(c, lot.cx - hw, lot.cx + hw, top + 3, 44 + g * 12, look);
  // The roof's base line minus its height; keep this in step with the Roof call above, since the
  // dome and the beast heads are placed from it.
  const float ridge = top + 3 - 44 - g * 12;
  if (look.level >= 5) Dome(c, lot.cx, ridge + 6, 20 + g * 6, look);
  if (look.level == 2 || look.level == 3) {
    // Carved beast heads crossing above the gables of the timber hall.
    const float inset = hw * 2 * 0.22f;
    for (float side : {-1.0f, 1.0f}) {
      const float x = lot.cx + side * (hw - inset);
      // The sign of side mirrors the head, so each one leans 9 outwards while rising 14.
      style::Body(c, Shape::Capsule({x, ridge + 2}, {x + side * 9, ridge - 12}, 2.6f, 1.6f), look.timber, 1.4f);
    }
  }
  for (int i = 0; i < 4; ++i) {
    // Four windows spread evenly, with the outer ones 16 in from the wall ends. At growth 0 (hw =
    // 70) they sit at -54, -18, 18 and 54 from the centre.
    const float x = lot.cx - hw + 16 + static_cast<float>(i) * (hw * 2 - 32) / 3.0f;
    parts::Window(c, x, top + 16, 8, 12, look);
  }
  parts::Door(c, lot.cx, bottom, 22 + g * 6, 26 + g * 4, look);
  if (look.stone) Portico(c, lot, look, top + 8);
  if (look.level >= 5) {
    motif::Banner(c, {lot.cx - hw + 6, top + 6}, 12, 24, look.accent, true);
    motif::Banner(c, {lot.cx + hw - 6, top + 6}, 12, 24, look.accent, true);
  }
  if (look.gilded) {
    parts::Brazier(c, 14, lot.base, 16);
    parts::Brazier(c, lot.width - 14, lot.base, 16);
  }
  if (!look.stone) {
    // Level 1 stacks two logs and higher levels three, each 6 above the last.
    for (int i = 0; i < std::min(look.level + 1, 3); ++i) motif::Log(c, {lot.width - 24.0f, lot.base - 2 - i * 6.0f}, 22, 3.2f, look.timber);
  }
}

}  // namespace nk::art
