/*
 * Paints the two producer buildings in layers, so the order of the calls decides what covers what.
 * Coordinates are in canvas pixels with y growing downwards, hence heights are subtracted from the
 * lot's base line. Two inputs shape the result: look.growth stretches sizes and positions
 * continuously, while look.level switches whole details on at thresholds. The remaining fields of
 * the look choose materials and colours. SawBlade and LogPile serve the mill; both buildings lean
 * on the shared parts, motif and style helpers.
 */
#include "art/ProducerArt.h"

#include <algorithm>
#include <cmath>

#include "art/BuildingParts.h"
#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

// The outline alternates between the full radius and 84% of it, giving 28 points for 14 teeth.
// Neighbouring points are 180 / 14, about 12.9 degrees, apart, so the last one closes the circle
// evenly.
void SawBlade(Canvas& c, Vec2 centre, float radius, const BuildingLook& look) {
  std::vector<Vec2> teeth;
  constexpr int kTeeth = 14;
  for (int i = 0; i < kTeeth * 2; ++i) {
    const float r = i % 2 ? radius * 0.84f : radius;
    teeth.push_back(centre + math::Rotate({0, -r}, 180.0f / kTeeth * static_cast<float>(i)));
  }
  const Color steel = look.gilded ? Hex(0xF2C14E) : Hex(0xC9CED6);
  style::Body(c, Shape::Polygon(teeth), steel, 1.6f);
  c.Stroke(Shape::Circle(centre, radius * 0.55f), style::Darken(steel, 0.25f), 1.2f);
  style::Flat(c, Shape::Circle(centre, radius * 0.2f), Hex(0x5A5660), 1.0f);
}

void LogPile(Canvas& c, Vec2 base, int count, const BuildingLook& look) {
  // Logs stacked in a pyramid, bottom row first.
  int placed = 0;
  // Rows hold 3, 2 and 1 logs, and the loop stops as soon as count is reached: 4 logs fill the
  // bottom row and put one in the second. Counts above 6 would go on stacking single logs.
  for (int row = 0; placed < count; ++row) {
    const int inRow = std::max(1, 3 - row);
    for (int i = 0; i < inRow && placed < count; ++i, ++placed) {
      // Centres the row on base.x at 11 pixels a log: three sit at -11, 0 and 11, two at -5.5 and
      // 5.5, so each upper log rests between two lower ones.
      const float x = base.x + (static_cast<float>(i) - static_cast<float>(inRow - 1) * 0.5f) * 11.0f;
      motif::Log(c, {x, base.y - 5 - row * 9.0f}, 16, 5.0f, look.timber);
    }
  }
}

}  // namespace

void DrawLumberMill(Canvas& c, const Lot& lot, const BuildingLook& look) {
  if (look.radiant) parts::Aura(c, lot, Hex(0xFFE9A0));
  parts::Plate(c, lot, look);
  const float g = look.growth;
  // The left wall stays put while growth moves the right wall out and the top up. The roof, door,
  // windows and saw are placed from these values, so they follow along.
  const float x0 = 14, x1 = 74 + g * 8, bottom = lot.base - 14, top = bottom - 34 - g * 14;
  // The chimney comes before the wall and roof, which then cover its lower end.
  if (look.level >= 5) {
    style::Body(c, Shape::Rect(x0 + 10, top - 40, x0 + 20, top + 4, 1.0f), Hex(0x9C8E84), 1.6f);
    style::Glow(c, {x0 + 15, top - 48}, 9.0f, Hex(0xE8E8EE, 0.6f));
  }
  parts::Wall(c, x0, x1, top, bottom, look);
  parts::Roof(c, x0, x1, top + 2, 22 + g * 8, look);
  if (look.level >= 4) parts::Window(c, (x0 + x1) * 0.5f, top - 6, 8, 8, look);
  parts::Door(c, x0 + 16, bottom, 14, 20, look);
  parts::Window(c, x1 - 14, top + 14, 8, 10, look);
  // The saw on its trestle, right of the shed.
  const float r = 13 + g * 7;
  // With this hub the blade's lowest point is 6 above the bottom, overlapping the trestle beam by
  // 2 pixels. The hub also moves right as the blade grows, keeping it beside the shed.
  const Vec2 hub{x1 + 8 + r * 0.6f, bottom - r - 6};
  style::Body(c, Shape::Rect(hub.x - r - 4, bottom - 8, hub.x + r + 4, bottom - 2, 1.0f), look.timber, 1.4f);
  SawBlade(c, hub, r, look);
  // The posts stand 2 pixels beyond the blade's radius and reach up to hub height.
  style::Body(c, Shape::Capsule({hub.x - r - 2, bottom - 3}, {hub.x - r - 2, hub.y}, 2.0f), look.timber, 1.2f);
  style::Body(c, Shape::Capsule({hub.x + r + 2, bottom - 3}, {hub.x + r + 2, hub.y}, 2.0f), look.timber, 1.2f);
  if (look.level >= 6) {
    // A crane swings a log over the yard.
    style::Body(c, Shape::Capsule({x0 + 4, bottom}, {x0 + 4, top - 30}, 2.4f), look.timber, 1.4f);
    style::Body(c, Shape::Capsule({x0 + 4, top - 30}, {x0 + 40, top - 24}, 2.0f), look.timber, 1.4f);
    c.Fill(Shape::Capsule({x0 + 38, top - 24}, {x0 + 38, top - 10}, 0.7f), Hex(0x4D4A52));
    motif::Log(c, {x0 + 38, top - 6}, 20, 4.0f, look.timber);
  }
  // Level 1 shows two logs; the cap of 6, a complete pyramid, is reached at level 5.
  LogPile(c, {30, lot.base + 4}, std::min(look.level + 1, 6), look);
  if (look.level >= 2) motif::Flag(c, {x1 - 2, top - 20 - g * 8}, 18, look.accent, 0.6f);
}

void DrawCrystalMine(Canvas& c, const Lot& lot, const BuildingLook& look) {
  const Color crystal = look.radiant ? Hex(0x9FF6FF) : Hex(0x4FD8F0);
  if (look.radiant) parts::Aura(c, lot, Hex(0x9FEFFF));
  parts::Plate(c, lot, look);
  // The summit rises with growth, but the foot and shoulders of the mound stay fixed to the base
  // line.
  const float g = look.growth, peak = lot.base - 62 - g * 22;
  const Color rock = Hex(0x8E8478);
  style::Body(c, Shape::Polygon({{6, lot.base}, {18, lot.base - 40}, {44, peak + 6}, {70, peak}, {100, lot.base - 44}, {122, lot.base}}, 4.0f), rock);
  c.Fill(Shape::Polygon({{70, peak + 4}, {98, lot.base - 42}, {118, lot.base - 2}, {84, lot.base - 2}}), Hex(0x6E655C, 0.45f));
  // Crystals break through the mound, more with every level.
  static constexpr float kSpots[7][4] = {{64, 30, 24, 0},  {38, 22, 18, -20}, {92, 18, 16, 22}, {80, 36, 14, 10},
                                         {24, 8, 14, -28}, {52, 42, 16, -6},  {106, 6, 12, 30}};
  // One crystal per level, taken in table order, so those already shown keep their places. The
  // table has seven rows, so the level must not exceed 7.
  for (int i = 0; i < look.level; ++i) {
    const auto& s = kSpots[i];
    // The first two columns are x and height above the base; the third is the crystal's size, from
    // which its width and glow are also derived. Growth lifts the crystals as the mound gets
    // taller.
    const Vec2 base{s[0], lot.base - s[1] - 14 - g * 6};
    if (look.litWindows) style::Glow(c, {base.x, base.y - s[2] * 0.5f}, s[2] * 0.9f, style::WithAlpha(crystal, 0.45f));
    motif::Crystal(c, base, s[2] + g * 8, s[2] * 0.42f + 2, s[3], crystal);
  }
  // The shaft is painted after the mound and crystals, so it hides whatever lies behind the
  // opening.
  const float cx = 56, bottom = lot.base - 4, w = 26 + g * 4, h = 30 + g * 4;
  c.Fill(Shape::Rect(cx - w * 0.5f, bottom - h, cx + w * 0.5f, bottom, w * 0.5f), Hex(0x241E2A));
  if (look.stone) {
    c.Stroke(Shape::Rect(cx - w * 0.5f - 3, bottom - h - 3, cx + w * 0.5f + 3, bottom, w * 0.5f + 3), look.gilded ? look.trim : look.wall, 6.0f);
  } else {
    // Two posts flank the opening, and the lintel overhangs them by 3 pixels on each side.
    style::Body(c, Shape::Rect(cx - w * 0.5f - 4, bottom - h, cx - w * 0.5f, bottom), look.timber, 1.2f);
    style::Body(c, Shape::Rect(cx + w * 0.5f, bottom - h, cx + w * 0.5f + 4, bottom), look.timber, 1.2f);
    style::Body(c, Shape::Rect(cx - w * 0.5f - 7, bottom - h - 6, cx + w * 0.5f + 7, bottom - h), look.timber, 1.2f);
  }
  if (look.level >= 3) {
    // The minecart, heaped with the day's crystals.
    const float mx = 96, my = lot.base - 4;
    // The rail is laid before the cart so that the cart stands on top of it; at level 3 the cart
    // has no rail yet.
    if (look.level >= 4) c.Fill(Shape::Rect(cx, my - 1, 122, my + 1), Hex(0x5A5660));
    // Both crystals start 2 pixels below the cart's rim and are drawn before its body, which hides
    // their feet.
    motif::Crystal(c, {mx - 3, my - 12}, 12, 7, -10, crystal);
    motif::Crystal(c, {mx + 4, my - 12}, 10, 6, 15, crystal);
    style::Body(c, Shape::Polygon({{mx - 13, my - 14}, {mx + 13, my - 14}, {mx + 10, my - 3}, {mx - 10, my - 3}}, 1.0f),
                look.gilded ? look.trim : Hex(0x7A6F66), 1.6f);
    style::Flat(c, Shape::Circle({mx - 7, my - 2}, 3), Hex(0x3E3A42), 1.0f);
    style::Flat(c, Shape::Circle({mx + 7, my - 2}, 3), Hex(0x3E3A42), 1.0f);
  }
  if (look.level >= 4) {
    // The lantern hangs 12 pixels left of the opening. Its box reaches to within 9, which clears
    // the timber lintel's 7.
    style::Flat(c, Shape::Capsule({cx - w * 0.5f - 12, bottom}, {cx - w * 0.5f - 12, bottom - 34}, 1.5f), look.timber, 1.0f);
    style::Glow(c, {cx - w * 0.5f - 12, bottom - 34}, 9.0f, Hex(0xFFD46E, 0.6f));
    style::Flat(c, Shape::Rect(cx - w * 0.5f - 15, bottom - 38, cx - w * 0.5f - 9, bottom - 30, 1.5f), Hex(0xFFD46E), 1.0f);
  }
  if (look.level >= 2) {
    // A crate of tools by the shaft, and the mine's pennant on the summit.
    style::Body(c, Shape::Rect(10, lot.base - 16, 28, lot.base - 2, 1.5f), look.timber, 1.4f);
    c.Fill(Shape::Capsule({12, lot.base - 9}, {26, lot.base - 9}, 0.8f), style::Darken(look.timber, 0.3f));
    style::Flat(c, Shape::Capsule({16, lot.base - 14}, {26, lot.base - 30}, 1.3f), Hex(0x8C5C34), 0.8f);
    style::Flat(c, Shape::Polygon({{19, lot.base - 31}, {26, lot.base - 34}, {33, lot.base - 27}, {26, lot.base - 30}}, 0.4f), Hex(0xC9CED6), 0.8f);
    // The pole's foot is set 2 pixels below the summit point, so it stays planted as the peak
    // rises.
    motif::Flag(c, {70, peak + 2}, 20, look.accent, 0.5f);
  }
}

}  // namespace nk::art
