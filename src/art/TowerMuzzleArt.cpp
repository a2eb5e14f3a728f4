/*
 * Paints the part of a tower that turns, laid out around the sprite's centre so that it rotates in
 * place on its mount. Forward is up, towards smaller y. Each painter starts with a shadow or a
 * glow and works upwards, so pieces drawn later hide the joints of earlier ones. Growth scales the
 * sizes, the level adds parts, and the gilded, stone and radiant flags choose the colours.
 */
#include "art/TowerMuzzleArt.h"

#include <cmath>

#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr Vec2 kCentre{kMuzzleSize * 0.5f, kMuzzleSize * 0.5f};

Color Metal(const BuildingLook& look) {
  // Gilding is tested first, so a gilded stone tower shows gold.
  return look.gilded ? Hex(0xF2C14E) : look.stone ? Hex(0x9AA3B0) : Hex(0xB08050);
}

// One bow: two limbs curving back from the stock at `y`, with the string drawn back to `pull`.
void Bow(Canvas& c, float y, float span, float pull, const BuildingLook& look) {
  const Color limb = look.level >= 3 ? Hex(0x6E5A4C) : Hex(0x8C5C34);
  for (float side : {-1.0f, 1.0f}) {
    // Each limb has two segments: it runs 4 pixels forward to its middle, then sweeps back to a
    // tip 8 behind the stock joint.
    const Vec2 a{kCentre.x, y}, m{kCentre.x + side * span * 0.55f, y - 4}, b{kCentre.x + side * span, y + 8};
    style::Body(c, Shape::Capsule(a, m, 3.6f, 3.0f), limb, 1.4f);
    style::Body(c, Shape::Capsule(m, b, 3.0f, 2.0f), limb, 1.4f);
    // Both halves of the string end at the same point on the centre line, which forms the drawn V.
    // The metal cap then covers the string's end at the tip.
    c.Fill(Shape::Capsule(b, {kCentre.x, pull}, 0.7f), Hex(0xF1E6CF));
    style::Flat(c, Shape::Circle(b, 2.4f), Metal(look), 1.0f);
  }
}

void Crossbow(Canvas& c, const BuildingLook& look) {
  // The bolt's point reaches len + 14 ahead of the centre. At growth 1 the scale is 1.07 and len
  // is 32.1, so it lands at y 1.9, just inside the 96-pixel sprite; a larger scale needs a larger
  // sprite.
  const float s = 0.82f + look.growth * 0.25f, len = 30 * s;
  style::Shadow(c, {kCentre.x + 3, kCentre.y + 4}, {20 * s, 28 * s}, 0.22f);
  style::Body(c, Shape::Rect(kCentre.x - 5 * s, kCentre.y - len, kCentre.x + 5 * s, kCentre.y + len, 3), Hex(0x8C5C34), 1.8f);
  const float bowY = kCentre.y - len * 0.55f;
  // The string is pulled to len * 0.35 behind the centre, where the bolt also begins and the catch
  // is drawn. The three must move together.
  Bow(c, bowY, 30 * s, kCentre.y + len * 0.35f, look);
  // The second bow sits behind the first, with a shorter span and its string pulled further back,
  // so both stay visible.
  if (look.level >= 5) Bow(c, bowY + 12 * s, 24 * s, kCentre.y + len * 0.45f, look);
  // The loaded bolt.
  c.Fill(Shape::Capsule({kCentre.x, kCentre.y + len * 0.35f}, {kCentre.x, kCentre.y - len - 4}, 1.6f), Hex(0x6B4A2E));
  const Color tip = look.radiant ? Hex(0xFFE27A) : Metal(look);
  if (look.radiant) style::Glow(c, {kCentre.x, kCentre.y - len - 8}, 12, Hex(0xFFE27A, 0.6f));
  style::Flat(c, Shape::Polygon({{kCentre.x, kCentre.y - len - 14}, {kCentre.x + 5, kCentre.y - len - 3}, {kCentre.x - 5, kCentre.y - len - 3}}, 0.5f), tip, 1.2f);
  style::Body(c, Shape::Circle(kCentre, 7 * s), Metal(look), 1.6f);
  style::Flat(c, Shape::Circle({kCentre.x, kCentre.y + len * 0.35f}, 3), Hex(0x5A5660), 1.0f);
}

void Barrel(Canvas& c, float x, float len, float radius, const BuildingLook& look) {
  const Color metal = look.level <= 2 ? Hex(0xC08A45) : Hex(0x4A4C58);
  const Vec2 breech{x, kCentre.y + 8}, mouth{x, kCentre.y - len};
  style::Body(c, Shape::Capsule(breech, mouth, radius, radius * 0.78f), metal, 2.0f);
  const Color band = look.gilded ? Hex(0xF2C14E) : style::Darken(metal, 0.25f);
  for (float t : {0.25f, 0.6f}) {
    // The bands lie at 25% and 60% of the way from breech to mouth. With a len of 30 the breech is
    // at y 56 and the mouth at 18, giving 46.5 and 33.2.
    const float y = breech.y + (mouth.y - breech.y) * t;
    style::Flat(c, Shape::Rect(x - radius - 1, y - 2, x + radius + 1, y + 2, 1.5f), band, 1.0f);
  }
  style::Flat(c, Shape::Rect(x - radius * 0.9f - 2, mouth.y - 3, x + radius * 0.9f + 2, mouth.y + 3, 2), band, 1.2f);
  // The dark bore goes over the muzzle ring, so the ring shows as a lip around it.
  c.Fill(Shape::Ellipse({x, mouth.y - 1}, {radius * 0.55f, 2.0f}), Hex(0x18161C));
  c.Fill(Shape::Capsule({x - radius * 0.45f, breech.y - 4}, {x - radius * 0.4f, mouth.y + 6}, radius * 0.16f), Hex(0xFFFFFF, 0.3f));
  if (look.radiant) style::Glow(c, {x, mouth.y - 6}, 10, Hex(0xFFB347, 0.55f));
}

void CannonBarrel(Canvas& c, const BuildingLook& look) {
  const float s = 1.05f + look.growth * 0.25f;
  style::Shadow(c, {kCentre.x + 3, kCentre.y + 6}, {24 * s, 26 * s}, 0.22f);
  const Color carriage = look.stone ? Hex(0x6E5A4C) : Hex(0x8C5C34);
  style::Body(c, Shape::Rect(kCentre.x - 18 * s, kCentre.y - 6, kCentre.x + 18 * s, kCentre.y + 22 * s, 4), carriage, 1.8f);
  for (float side : {-1.0f, 1.0f}) {
    style::Flat(c, Shape::Rect(kCentre.x + side * 20 * s - 3, kCentre.y - 2, kCentre.x + side * 20 * s + 3, kCentre.y + 18 * s, 2), Hex(0x3E3A42), 1.0f);
  }
  const float len = 30 + look.growth * 12;
  if (look.level >= 5) {
    // The twin barrels are slimmer and sit evenly about the centre line. Their axes are 16 * s
    // apart and their radii add up to 13 * s, which leaves a gap of 3 * s at the breech.
    Barrel(c, kCentre.x - 8 * s, len, 6.5f * s, look);
    Barrel(c, kCentre.x + 8 * s, len, 6.5f * s, look);
  } else {
    Barrel(c, kCentre.x, len, 8.5f * s, look);
  }
}

void Orb(Canvas& c, const BuildingLook& look) {
  const float r = 12 + look.growth * 6;
  const Color core = look.radiant ? Hex(0xFFE27A) : Hex(0xB26CFF);
  // At growth 1 the orb's radius is 18 and the glow's 39.6, inside the 48 pixels available on each
  // side.
  style::Glow(c, kCentre, r * 2.2f, style::WithAlpha(core, 0.35f + look.growth * 0.25f));
  // A ring of rune stones; the pointer at the top shows where the orb aims.
  const int stones = 3 + look.level / 2;
  for (int i = 0; i < stones; ++i) {
    // The extra half step keeps the top free for the pointer at any count. Four stones stand at
    // 45, 135, 225 and 315 degrees.
    const Vec2 p = kCentre + math::Rotate({0, -(r + 9)}, 360.0f / stones * static_cast<float>(i) + 180.0f / stones);
    style::Flat(c, Shape::Box(p, {2.6f, 3.8f}, 1.2f, 360.0f / stones * static_cast<float>(i)), look.gilded ? Hex(0xF2C14E) : Hex(0x6C5C8A), 1.0f);
  }
  if (look.level >= 4) c.Stroke(Shape::Circle(kCentre, r + 9), style::WithAlpha(core, 0.5f), 1.2f);
  // The pointer is drawn before the orb, which covers the part where they overlap.
  motif::Crystal(c, {kCentre.x, kCentre.y - r + 2}, 14 + look.growth * 8, 8, 0, style::Lighten(core, 0.2f));
  c.FillOutlined(Shape::Circle(kCentre, r), Paint::Radial({kCentre.x - r * 0.35f, kCentre.y - r * 0.35f}, r * 1.4f, Hex(0xFFFFFF), core),
                 style::OutlineOf(core), 1.8f);
  style::Sparkle(c, {kCentre.x - r * 0.3f, kCentre.y - r * 0.3f}, r * 0.45f, Hex(0xFFFFFF, 0.9f));
}

}  // namespace

void DrawTowerMuzzle(Canvas& c, TowerKind kind, const BuildingLook& look) {
  switch (kind) {
    case TowerKind::kBallista: Crossbow(c, look); break;
    case TowerKind::kCannon: CannonBarrel(c, look); break;
    case TowerKind::kWizard: Orb(c, look); break;
  }
}

}  // namespace nk::art
