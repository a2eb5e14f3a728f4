/*
 * Builds the shared pieces of a building out of filled, outlined and glowing shapes, coloured from
 * the look passed in. Nothing is kept between calls: each piece depends on its arguments and
 * paints over what the canvas already holds. Callers therefore go from back to front, with aura
 * and plate before walls, and doors and windows after them. Within a piece the order matters as
 * well, since seams, trim and highlights lie on top of the body. Y grows downward, so a top edge
 * has the smaller value.
 */
#include "art/BuildingParts.h"

#include <algorithm>
#include <cmath>

#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art::parts {

using style::Hex;

void Plate(Canvas& c, const Lot& lot, const BuildingLook& look) {
  style::Shadow(c, {lot.cx, lot.base - 6}, {lot.width * 0.47f, lot.width * 0.17f}, 0.32f);
  // Timber levels get a bare patch of earth and stop here, so the paving and gold border below
  // belong to stone looks.
  if (!look.stone) {
    c.Fill(Shape::Ellipse({lot.cx, lot.base - 4}, {lot.width * 0.46f, lot.width * 0.14f}), Hex(0x9C7448, 0.5f));
    return;
  }
  // A paved forecourt: the stone levels sit on dressed ground.
  const Color paving = look.radiant ? Hex(0xEDE5D3) : look.gilded ? Hex(0xD4CBB8) : Hex(0xAAA396);
  const Shape court = Shape::Rect(6, lot.base - 24, lot.width - 6, lot.height - 3, 10.0f);
  style::Body(c, court, paving, 2.0f);
  // Joints stand 16 pixels apart and end short of the right edge; a lot 128 wide gets six, from x
  // = 20 to x = 100.
  for (float x = 20; x < lot.width - 12; x += 16) {
    c.Fill(Shape::Rect(x - 0.6f, lot.base - 20, x + 0.6f, lot.height - 6), style::WithAlpha(style::Darken(paving, 0.22f), 0.5f));
  }
  if (look.gilded) c.Stroke(Shape::Rect(10, lot.base - 20, lot.width - 10, lot.height - 7, 7.0f), look.trim, 2.0f);
}

void Aura(Canvas& c, const Lot& lot, Color color) {
  style::Glow(c, {lot.cx, lot.top + (lot.height - lot.top) * 0.35f}, lot.width * 0.55f, style::WithAlpha(color, 0.5f));
  const Vec2 spots[] = {{0.12f, 0.2f}, {0.86f, 0.3f}, {0.2f, 0.75f}, {0.8f, 0.8f}, {0.5f, 0.05f}};
  // The spots are fractions of the lot, squeezed vertically so the sparkles stay around the
  // building: on a lot 184 high they fall between about y = 40 and y = 137.
  for (const Vec2& s : spots) style::Sparkle(c, {lot.width * s.x, lot.top * 0.6f + lot.height * s.y * 0.7f}, 4.0f, Hex(0xFFF6C8, 0.95f));
}

void Wall(Canvas& c, float x0, float x1, float top, float bottom, const BuildingLook& look) {
  style::Body(c, Shape::Rect(x0, top, x1, bottom, 2.0f), look.wall, 2.0f);
  const Color seam = style::WithAlpha(style::Darken(look.wall, 0.3f), 0.7f);
  if (look.stone) {
    int row = 0;
    for (float y = top + 8; y < bottom - 2; y += 8, ++row) {
      c.Fill(Shape::Rect(x0 + 2, y - 0.6f, x1 - 2, y + 0.6f), seam);
      // Odd courses move by 7, half the 14-pixel block, so the upright joints never line up
      // between neighbouring rows. With x0 = 12 they start at 18 in one row and 25 in the next.
      const float shift = (row % 2) * 7.0f;
      for (float x = x0 + 6 + shift; x < x1 - 3; x += 14) c.Fill(Shape::Rect(x - 0.6f, y - 8, x + 0.6f, y), seam);
    }
  } else {
    for (float x = x0 + 7; x < x1 - 3; x += 7) c.Fill(Shape::Rect(x - 0.6f, top + 2, x + 0.6f, bottom - 2), seam);
    c.Fill(Shape::Rect(x0 + 1, top + 1, x1 - 1, top + 5), look.timber);
  }
  // A plinth of darker stone (or earth) keeps walls from floating.
  c.Fill(Shape::Rect(x0 + 1, bottom - 5, x1 - 1, bottom - 1, 1.5f), style::WithAlpha(style::Darken(look.wall, 0.28f), 0.85f));
  // Comes last so that the seams do not cut through the gold band.
  if (look.gilded) c.Fill(Shape::Rect(x0 + 1, top + 1, x1 - 1, top + 3.5f), look.trim);
}

void Roof(Canvas& c, float x0, float x1, float eave, float height, const BuildingLook& look) {
  // The eave sticks out 6 pixels past each wall end, and the ridge is drawn in by 22 percent of
  // the wall's width on each side.
  const float over = 6.0f, inset = (x1 - x0) * 0.22f;
  const Shape roof = Shape::Polygon({{x0 - over, eave}, {x0 + inset, eave - height}, {x1 - inset, eave - height}, {x1 + over, eave}}, 1.5f);
  style::Body(c, roof, look.roof, 2.0f);
  const Color line = style::WithAlpha(style::Darken(look.roof, 0.28f), 0.7f);
  for (float t = 0.25f; t < 0.95f; t += 0.25f) {
    // At fraction t of the height the sloping edge has moved in by the same fraction of overhang
    // plus inset, so each line stops 2 pixels inside the roof. For a wall 100 wide, halfway up, dx
    // is (22 + 6) * 0.5 = 14.
    const float y = eave - height * t, dx = (inset + over) * t;
    c.Fill(Shape::Rect(x0 - over + dx + 2, y - 0.7f, x1 + over - dx - 2, y + 0.7f), line);
  }
  if (look.level == 1) {
    // Thatch: loose straws along the eave.
    for (float x = x0; x < x1; x += 5) c.Fill(Shape::Capsule({x, eave - 1}, {x + 1.5f, eave + 3}, 0.8f), Hex(0xB98A33));
  }
  const Color ridge = look.gilded ? Hex(0xF7D774) : style::Darken(look.roof, 0.2f);
  style::Flat(c, Shape::Capsule({x0 + inset, eave - height}, {x1 - inset, eave - height}, 2.2f), ridge, 1.0f);
}

void Battlements(Canvas& c, float x0, float x1, float top, const BuildingLook& look) {
  const float w = 8.0f, gap = 5.0f;
  // At least two merlons, which also keeps the division by count - 1 below from dividing by zero.
  const int count = std::max(2, static_cast<int>((x1 - x0 + gap) / (w + gap)));
  // Stretches the gaps so that the last merlon ends exactly at x1. A span of 60 holds five, 13
  // apart, the last running from 52 to 60.
  const float step = (x1 - x0 - w) / static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    const float x = x0 + step * static_cast<float>(i);
    style::Body(c, Shape::Rect(x, top - 7, x + w, top + 2, 1.0f), look.wall, 1.6f);
    if (look.gilded) c.Fill(Shape::Rect(x + 1, top - 6, x + w - 1, top - 4.5f), look.trim);
  }
}

void Turret(Canvas& c, float cx, float bottom, float radius, float height, const BuildingLook& look, bool cone) {
  const float top = bottom - height;
  style::Body(c, Shape::Rect(cx - radius, top, cx + radius, bottom, radius * 0.35f), look.wall, 2.0f);
  // A darker strip down the right side makes the flat rectangle look round; the cone is shaded on
  // the same side.
  c.Fill(Shape::Rect(cx + radius * 0.35f, top + 3, cx + radius - 2, bottom - 3), style::WithAlpha(style::Darken(look.wall, 0.3f), 0.35f));
  if (look.stone) {
    for (float y = top + 9; y < bottom - 3; y += 9) {
      c.Fill(Shape::Rect(cx - radius + 2, y - 0.6f, cx + radius - 2, y + 0.6f), style::WithAlpha(style::Darken(look.wall, 0.3f), 0.6f));
    }
  }
  Window(c, cx, top + height * 0.42f, radius * 0.5f, radius * 0.8f, look);
  if (cone) {
    // The cone rises 2.3 times the radius above `top`, beyond the given height, so callers must
    // leave room for it and its flag.
    const float h = radius * 2.3f;
    style::Body(c, Shape::Polygon({{cx - radius - 4, top + 3}, {cx, top - h}, {cx + radius + 4, top + 3}}, 1.2f), look.roof, 2.0f);
    c.Fill(Shape::Polygon({{cx, top - h + 2}, {cx + radius + 2, top + 1}, {cx + radius * 0.3f, top + 1}}),
           style::WithAlpha(style::Darken(look.roof, 0.3f), 0.45f));
    if (look.gilded) style::Flat(c, Shape::Circle({cx, top - h}, 2.5f), look.trim, 1.0f);
    if (look.level >= 4) motif::Flag(c, {cx, top - h + 1}, 16.0f + look.growth * 6.0f, look.accent, 0.3f);
  } else {
    Battlements(c, cx - radius - 2, cx + radius + 2 - 8, top + 1, look);
  }
}

void Door(Canvas& c, float cx, float bottom, float width, float height, const BuildingLook& look) {
  const float hw = width * 0.5f;
  // The frame is 3 pixels wider on each side and 2 taller than the door; being drawn first, it
  // shows as a rim.
  const Shape frame = Shape::Rect(cx - hw - 3, bottom - height - 2, cx + hw + 3, bottom, hw + 3);
  style::Flat(c, frame, look.stone ? style::Darken(look.wall, 0.15f) : look.timber, 1.5f);
  const Color wood = Hex(0x7C4E2C);
  style::Body(c, Shape::Rect(cx - hw, bottom - height, cx + hw, bottom, hw), wood, 1.5f);
  c.Fill(Shape::Rect(cx - 0.6f, bottom - height + 2, cx + 0.6f, bottom), style::Darken(wood, 0.35f));
  const Color metal = look.gilded ? look.trim : Hex(0x4D4A52);
  c.Fill(Shape::Rect(cx - hw + 1, bottom - height * 0.35f, cx + hw - 1, bottom - height * 0.35f + 2), metal);
  c.Fill(Shape::Circle({cx + hw * 0.45f, bottom - height * 0.45f}, 1.3f), metal);
}

void Window(Canvas& c, float cx, float cy, float width, float height, const BuildingLook& look) {
  const float hw = width * 0.5f, hh = height * 0.5f;
  // Lit first so that the pane stays crisp on top of its halo. The larger side sets the reach: an
  // 8 by 10 window glows to a radius of 11.
  if (look.litWindows) style::Glow(c, {cx, cy}, std::max(width, height) * 1.1f, Hex(0xFFD46E, 0.35f));
  style::Flat(c, Shape::Rect(cx - hw, cy - hh, cx + hw, cy + hh, hw), look.window, 1.4f);
  if (look.gilded) c.Stroke(Shape::Rect(cx - hw - 1, cy - hh - 1, cx + hw + 1, cy + hh + 1, hw + 1), look.trim, 1.2f);
}

void Palisade(Canvas& c, float x0, float x1, float bottom, float height, const BuildingLook& look) {
  const Color log = Hex(0xA06D3E);
  // Logs are 8 pixels wide and 8 apart, so they touch; a span of 40 takes five.
  for (float x = x0 + 4; x <= x1 - 4; x += 8) {
    // The sine keeps each log between 0.8 and 1.0 of the height. It depends on x alone, so the
    // ragged outline is the same at every drawing.
    const float h = height * (0.9f + 0.1f * std::sin(x * 1.7f));
    style::Body(c, Shape::Polygon({{x - 4, bottom}, {x - 4, bottom - h + 5}, {x, bottom - h}, {x + 4, bottom - h + 5}, {x + 4, bottom}}, 0.5f),
                log, 1.4f);
  }
  c.Fill(Shape::Rect(x0 + 2, bottom - height * 0.55f, x1 - 2, bottom - height * 0.55f + 3), look.timber);
}

void Brazier(Canvas& c, float cx, float bottom, float height) {
  style::Flat(c, Shape::Capsule({cx, bottom}, {cx, bottom - height}, 1.6f), Hex(0x4D4A52), 1.0f);
  style::Glow(c, {cx, bottom - height - 5}, 12.0f, Hex(0xFFB347, 0.45f));
  motif::Flame(c, {cx, bottom - height - 1}, 12.0f, Hex(0xFF8A2A), Hex(0xFFE27A));
  // The bowl goes on last to hide the foot of the flame and the top of the post.
  style::Flat(c, Shape::Polygon({{cx - 6, bottom - height - 2}, {cx + 6, bottom - height - 2}, {cx + 3, bottom - height + 3}, {cx - 3, bottom - height + 3}}, 0.5f),
              Hex(0x4D4A52), 1.0f);
}

}  // namespace nk::art::parts
