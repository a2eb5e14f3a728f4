/*
 * Paints a tower's base back to front: an optional aura, the ground plate, the walls, then the
 * deck that carries the turning part. Growth sets the sizes, the level adds features, and the
 * stone, gilded and radiant flags pick materials and colours. TowerMount works out the deck's
 * centre separately, from the same height function and the same offsets as the painters. A change
 * to where a painter puts its deck must therefore be made there too, or the turning part will sit
 * off its deck. Y grows downwards, so a tower's top is its bottom minus its height.
 */
#include "art/TowerArt.h"

#include "art/BuildingParts.h"
#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;

// Wall height in pixels, shared by the painters and TowerMount. A ballista is 38 high at growth 0
// and 72 at growth 1. The final return is reached only by a value outside the enum.
float TowerHeight(TowerKind kind, const BuildingLook& look) {
  switch (kind) {
    case TowerKind::kBallista: return 38 + look.growth * 34;
    case TowerKind::kCannon: return 26 + look.growth * 26;
    case TowerKind::kWizard: return 56 + look.growth * 40;
  }
  return 0;
}

constexpr float kDeckRatio = 0.42f;  // the deck's depth against its width, seen from slightly above
constexpr float kBallistaDeck = 11.0f; // the ballista's deck centre sits this far behind its front wall

// The round deck the turning part stands on.
void Deck(Canvas& c, Vec2 mount, float radius, const BuildingLook& look) {
  const Color floor = look.stone ? style::Lighten(look.wall, 0.1f) : Hex(0xC0935C);
  style::Body(c, Shape::Ellipse(mount, {radius, radius * kDeckRatio}), floor, 2.0f);
  c.Fill(Shape::Ellipse({mount.x, mount.y + 1}, {radius * 0.72f, radius * kDeckRatio * 0.7f}), style::Darken(floor, 0.14f));
  // The trim is drawn 3 pixels inside the rim on both axes. With a radius of 36 the deck is about
  // 15.1 deep from its centre, and the trim ellipse measures 33 by 12.1.
  if (look.gilded) c.Stroke(Shape::Ellipse(mount, {radius - 3, radius * kDeckRatio - 3}), look.trim, 1.6f);
}

void CornerFlags(Canvas& c, float x0, float x1, float y, const BuildingLook& look) {
  if (look.level < 4) return;
  motif::Flag(c, {x0 + 3, y}, 22, look.accent, 0.2f);
  motif::Flag(c, {x1 - 3, y}, 22, look.accent, 0.7f);
}

void Scaffold(Canvas& c, float x0, float x1, float top, float bottom, const BuildingLook& look) {
  for (float x : {x0 + 4, x1 - 4}) style::Body(c, Shape::Capsule({x, bottom}, {x, top}, 3.0f), look.timber, 1.4f);
  c.Fill(Shape::Capsule({x0 + 4, bottom - 4}, {x1 - 4, top + 8}, 1.6f), look.timber);
  c.Fill(Shape::Capsule({x1 - 4, bottom - 4}, {x0 + 4, top + 8}, 1.6f), look.timber);
}

void Ballista(Canvas& c, const Lot& lot, const BuildingLook& look) {
  const float hw = 28 + look.growth * 6, bottom = lot.base - 4, top = bottom - TowerHeight(TowerKind::kBallista, look);
  const float x0 = lot.cx - hw, x1 = lot.cx + hw;
  // Level 1 stands on an open timber frame with no wall, so the window and banners belong to the
  // other branch.
  if (look.level == 1) {
    Scaffold(c, x0, x1, top, bottom, look);
  } else {
    parts::Wall(c, x0, x1, top, bottom, look);
    parts::Window(c, lot.cx, top + 22, 7, 12, look);
    if (look.level >= 5) {
      motif::Banner(c, {x0 + 10, top + 8}, 10, 18, look.accent, true);
      motif::Banner(c, {x1 - 10, top + 8}, 10, 18, look.accent, true);
    }
  }
  // The roof platform: its floor, then a parapet along the front edge.
  const Color floor = look.stone ? style::Lighten(look.wall, 0.08f) : Hex(0xC0935C);
  // The platform runs from 24 above the wall's top to 3 below it, which puts the deck's centre, 11
  // above, close to its middle. It is painted after the wall to cover the upper edge.
  style::Body(c, Shape::Rect(x0 - 5, top - 2 * kBallistaDeck - 2, x1 + 5, top + 3, 4), floor, 2.0f);
  Deck(c, {lot.cx, top - kBallistaDeck}, hw - 2, look);
  // The parapet follows the deck because it stands in front of it and has to overlap it.
  if (look.stone) parts::Battlements(c, x0 - 5, x1 - 3, top + 4, look);
  CornerFlags(c, x0 - 4, x1 + 4, top - 2 * kBallistaDeck, look);
}

void Cannon(Canvas& c, const Lot& lot, const BuildingLook& look) {
  const float r = 36 + look.growth * 8, bottom = lot.base - 6, top = bottom - TowerHeight(TowerKind::kCannon, look);
  const Color wall = look.stone ? look.wall : Hex(0x9A6A3C);
  style::Body(c, Shape::Rect(lot.cx - r, top, lot.cx + r, bottom, 10), wall, 2.0f);
  style::Body(c, Shape::Ellipse({lot.cx, bottom - 2}, {r, r * 0.3f}).Clip({lot.cx, bottom - 2}, {0, -1}), style::Darken(wall, 0.08f), 2.0f);
  // Masonry lines every 9 pixels, stopping short of the foot. At growth 0 the wall is 26 high, so
  // lines fall at 10 and 19 below the top and 28 is past the limit.
  for (float y = top + 10; y < bottom - 4; y += 9) {
    c.Fill(Shape::Rect(lot.cx - r + 2, y - 0.7f, lot.cx + r - 2, y + 0.7f), style::WithAlpha(style::Darken(wall, 0.3f), 0.6f));
  }
  if (!look.stone) {
    for (float y : {top + 8, bottom - 10}) style::Flat(c, Shape::Rect(lot.cx - r + 1, y, lot.cx + r - 1, y + 3), Hex(0x5A5660), 1.0f);
  }
  Deck(c, {lot.cx, top}, r, look);
  // The battlements follow the deck's front edge, which lies r * kDeckRatio below its centre.
  if (look.stone) parts::Battlements(c, lot.cx - r, lot.cx + r - 8, top + r * kDeckRatio + 2, look);
  CornerFlags(c, lot.cx - r, lot.cx + r, top - 4, look);
  if (look.level >= 5) {
    // A pile of shot beside the bastion.
    const Vec2 balls[] = {{lot.width - 16, lot.base + 2}, {lot.width - 26, lot.base + 2}, {lot.width - 21, lot.base - 6}};
    for (const Vec2& b : balls) style::Body(c, Shape::Circle(b, 5), Hex(0x3C3A44), 1.4f);
  }
}

void Wizard(Canvas& c, const Lot& lot, const BuildingLook& look) {
  const float r = 20 + look.growth * 5, bottom = lot.base - 4, top = bottom - TowerHeight(TowerKind::kWizard, look);
  const Color rune = look.radiant ? Hex(0xFFE27A) : Hex(0xC58CFF);
  const Color wall = look.stone ? look.wall : Hex(0x8C6A4A);
  style::Body(c, Shape::Polygon({{lot.cx - r - 6, bottom}, {lot.cx - r, top + 8}, {lot.cx + r, top + 8}, {lot.cx + r + 6, bottom}}, 2.0f), wall, 2.0f);
  for (float y = top + 18; y < bottom - 4; y += 10) {
    c.Fill(Shape::Rect(lot.cx - r, y - 0.6f, lot.cx + r, y + 0.6f), style::WithAlpha(style::Darken(wall, 0.3f), 0.55f));
  }
  // The look is shared and const, so the violet window colour goes into a copy. The windows are
  // lit from level 2 on.
  BuildingLook glowing = look;
  glowing.window = Hex(0xC58CFF);
  glowing.litWindows = look.level >= 2;
  parts::Window(c, lot.cx, top + 30, 7, 12, glowing);
  if (look.level >= 4) parts::Window(c, lot.cx, bottom - 22, 8, 12, glowing);
  if (look.level >= 3) {
    c.Fill(Shape::Rect(lot.cx - r - 1, top + 46, lot.cx + r + 1, top + 50), rune);
    style::Glow(c, {lot.cx, top + 48}, r + 4, style::WithAlpha(rune, 0.25f));
  }
  if (look.level >= 5) {
    // Shards float around the tower at the higher levels.
    motif::Crystal(c, {lot.cx - r - 16, top + 40}, 14, 6, -15, rune);
    motif::Crystal(c, {lot.cx + r + 16, top + 52}, 12, 6, 15, rune);
  }
  // The wall stops at top + 8, so this deck, centred 2 pixels higher and 10 wider on each side,
  // hides its upper edge and overhangs it.
  Deck(c, {lot.cx, top + 6}, r + 10, look);
  style::Glow(c, {lot.cx, top + 4}, 16 + look.growth * 10, style::WithAlpha(rune, 0.35f));
}

}  // namespace

Vec2 TowerMount(TowerKind kind, const Lot& lot, const BuildingLook& look) {
  // These offsets mirror the painters: the foot is 6 above the lot's base for the cannon and 4 for
  // the others. With a base of 100 and growth 0, the ballista mounts at 100 - 4 - 38 - 11 = 47,
  // the cannon at 68 and the wizard at 46.
  const float bottom = kind == TowerKind::kCannon ? lot.base - 6 : lot.base - 4;
  const float deckOffset = kind == TowerKind::kBallista ? -kBallistaDeck : kind == TowerKind::kWizard ? 6.0f : 0.0f;
  return {lot.cx, bottom - TowerHeight(kind, look) + deckOffset};
}

void DrawTowerBase(Canvas& c, TowerKind kind, const Lot& lot, const BuildingLook& look) {
  if (look.radiant) parts::Aura(c, lot, kind == TowerKind::kWizard ? Hex(0xE2B8FF) : Hex(0xFFE9A0));
  parts::Plate(c, lot, look);
  switch (kind) {
    case TowerKind::kBallista: Ballista(c, lot, look); break;
    case TowerKind::kCannon: Cannon(c, lot, look); break;
    case TowerKind::kWizard: Wizard(c, lot, look); break;
  }
}

}  // namespace nk::art
