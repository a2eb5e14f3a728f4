/*
 * Paints the castle back to front, so later parts cover earlier ones: aura, plate, rear turrets,
 * keep, front wall, then the corner towers. DrawCastle sets that order, while the helpers place
 * their parts from the lot's centre, width and base line, with y growing downwards. Level
 * thresholds add or swap parts, and growth stretches their sizes.
 */
#include "art/CastleArt.h"

#include "art/BuildingParts.h"
#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

void Keep(Canvas& c, const Lot& lot, const BuildingLook& look) {
  // Growth widens and raises the keep: 0 gives a half width of 32 and a height of 52, 1 gives 42
  // and 78.
  const float g = look.growth, hw = 32 + g * 10, bottom = lot.base - 26;
  const float top = bottom - 52 - g * 26;
  parts::Wall(c, lot.cx - hw, lot.cx + hw, top, bottom, look);
  if (look.stone) {
    parts::Battlements(c, lot.cx - hw - 2, lot.cx + hw - 6, top, look);
  } else {
    parts::Roof(c, lot.cx - hw, lot.cx + hw, top + 2, 26, look);
  }
  parts::Window(c, lot.cx - hw * 0.5f, top + 20, 7, 11, look);
  parts::Window(c, lot.cx + hw * 0.5f, top + 20, 7, 11, look);
  if (look.level >= 6) {
    // The great central tower of the last levels, tallest point of the base.
    parts::Turret(c, lot.cx, top - 2, 15 + g * 3, 34, look, true);
  } else if (look.level >= 4) {
    parts::Roof(c, lot.cx - hw * 0.6f, lot.cx + hw * 0.6f, top - 6, 22, look);
  }
  // At levels 4 and 5 the flag starts 28 above the wall top, which is the ridge of the upper roof
  // (6 + 22). From level 6 the central turret stands there instead.
  if (look.level >= 2 && look.level < 6) motif::Flag(c, {lot.cx, top - (look.level >= 4 ? 28.0f : 6.0f)}, 22, look.accent, 0.4f);
}

void FrontWall(Canvas& c, const Lot& lot, const BuildingLook& look) {
  const float x0 = 18, x1 = lot.width - 18, h = 24 + look.growth * 10;
  if (look.stone) {
    parts::Wall(c, x0, x1, lot.base - h, lot.base, look);
    parts::Battlements(c, x0, x1 - 8, lot.base - h, look);
  } else {
    parts::Palisade(c, x0, x1, lot.base, h + 6, look);
  }
  parts::Door(c, lot.cx, lot.base, 20 + look.growth * 6, 24 + look.growth * 6, look);
  if (look.level >= 4) {
    motif::Banner(c, {lot.cx - 34, lot.base - h + 4}, 12, 20, look.accent, look.level >= 5);
    motif::Banner(c, {lot.cx + 34, lot.base - h + 4}, 12, 20, look.accent, look.level >= 5);
  }
}

void Watchtower(Canvas& c, float cx, float bottom, const BuildingLook& look) {
  const Color post = look.timber;
  // The posts lean inwards, 18 apart at the foot and 14 at the top. They end at bottom - 50,
  // hidden by the wall drawn later, which reaches down to bottom - 46.
  style::Body(c, Shape::Capsule({cx - 9, bottom}, {cx - 7, bottom - 50}, 2.2f), post, 1.4f);
  style::Body(c, Shape::Capsule({cx + 9, bottom}, {cx + 7, bottom - 50}, 2.2f), post, 1.4f);
  c.Fill(Shape::Capsule({cx - 8, bottom - 12}, {cx + 8, bottom - 34}, 1.3f), post);
  parts::Wall(c, cx - 12, cx + 12, bottom - 64, bottom - 46, look);
  parts::Roof(c, cx - 12, cx + 12, bottom - 63, 14, look);
}

}  // namespace

void DrawCastle(Canvas& c, const Lot& lot, const BuildingLook& look) {
  if (look.radiant) parts::Aura(c, lot, style::Hex(0xFFE9A0));
  parts::Plate(c, lot, look);
  const float g = look.growth;
  if (look.level >= 5) {
    parts::Turret(c, 40, lot.base - 44, 12 + g * 2, 58, look, true);
    parts::Turret(c, lot.width - 40, lot.base - 44, 12 + g * 2, 58, look, true);
  }
  Keep(c, lot, look);
  FrontWall(c, lot, look);
  // Watchtowers belong to level 2 alone; from level 3 the front turrets take over the corners.
  if (look.level == 2) {
    Watchtower(c, 26, lot.base + 2, look);
    Watchtower(c, lot.width - 26, lot.base + 2, look);
  }
  if (look.level >= 3) {
    const float r = 13 + g * 4, h = 48 + g * 22;
    parts::Turret(c, 24, lot.base + 2, r, h, look, look.level >= 4);
    parts::Turret(c, lot.width - 24, lot.base + 2, r, h, look, look.level >= 4);
  }
}

}  // namespace nk::art
