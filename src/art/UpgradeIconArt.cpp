/*
 * Draws five 48-pixel upgrade icons and registers each under its own name with a centred pivot.
 * The painters use fixed pixel positions and take no input but the canvas, so an icon looks the
 * same each time. Two of them share the arrow, which can be laid in any direction.
 */
#include "art/UpgradeIconArt.h"

#include <cmath>

#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr int kSize = 48;
const Color kShaft = Hex(0x9C6B3C);
const Color kSteel = Hex(0xC9D3DD);
const Color kFletch = Hex(0xE8E2D0);

// An arrow from its nock to its point, drawn in the house look.
void Arrow(Canvas& c, Vec2 nock, Vec2 point, float scale) {
  // Everything is measured along this direction and its perpendicular, so nock and point must
  // differ. From (14, 14) to (44, 14) at scale 1 the neck is at (35, 14), the head's corners are
  // at y 9 and 19, and the feathers cover x 14 to 20.
  const Vec2 along = (point - nock).Normalized();
  const Vec2 side{-along.y, along.x};
  const Vec2 neck = point - along * (9.0f * scale);
  style::Flat(c, Shape::Capsule(nock, neck, 1.6f * scale), kShaft, 1.0f);
  style::Body(c, Shape::Polygon({point, neck + side * (5.0f * scale), neck - side * (5.0f * scale)}, 0.5f), kSteel, 1.4f);
  for (float s : {1.0f, -1.0f}) {
    const Vec2 tail = nock + along * (6.0f * scale);
    style::Flat(c, Shape::Polygon({nock, tail, tail + side * (4.0f * s * scale), nock + side * (4.0f * s * scale)}), kFletch, 1.0f);
  }
}

void AttackSpeed(Canvas& c) {
  for (float y : {14.0f, 34.0f}) {
    // `dx` moves the second streak right and up by the same 5 pixels. For the upper arrow the
    // streaks start at (4, 18) and (9, 13).
    for (float dx : {0.0f, 5.0f}) c.Stroke(Shape::Capsule({4.0f + dx, y + 4.0f - dx}, {12.0f + dx, y + 4.0f - dx}, 0.5f), Hex(0xFFE27A), 1.5f);
    Arrow(c, {14.0f, y}, {44.0f, y}, 1.0f);
  }
}

void PlayerDamage(Canvas& c) {
  // The flare is painted first, so the arrowhead stands out against it.
  style::Glow(c, {34, 16}, 14, Hex(0xFF8A3D, 0.9f));
  style::Sparkle(c, {36, 14}, 11, Hex(0xFFE27A));
  Arrow(c, {6, 42}, {34, 14}, 1.5f);
}

void ZombieHp(Canvas& c) {
  const Color flesh = Hex(0x7DB35A);
  const Shape heart = Shape::Polygon({{24, 42}, {6, 24}, {6, 14}, {12, 8}, {19, 8}, {24, 13}, {29, 8}, {36, 8}, {42, 14}, {42, 24}}, 3.0f);
  style::Body(c, heart, flesh, 2.2f);
  c.Stroke(Shape::Polygon({{24, 13}, {20, 21}, {27, 26}, {22, 34}}, 0.0f), style::Darken(flesh, 0.45f), 2.2f);
  // The badge goes on last, over the heart's lower right, and its white bar reads as a minus sign.
  style::Body(c, Shape::Rect(28, 32, 44, 40, 3), Hex(0xD8443A), 1.4f);
  style::Flat(c, Shape::Rect(31, 35, 41, 37, 1), Hex(0xFFFFFF), 0.0f);
}

void BuildingHeal(Canvas& c) {
  style::Flat(c, Shape::Capsule({12, 40}, {28, 18}, 2.8f), kShaft, 1.2f);
  style::Body(c, Shape::Box({28, 14}, {10, 5}, 1.5f, -54.0f), Hex(0x8F98A3), 1.8f);
  const Color green = Hex(0x4FC860);
  // Both bars are 18 by 6 and centred on (37, 35), which makes an even plus sign.
  style::Body(c, Shape::Rect(34, 26, 40, 44, 1.5f), green, 1.4f);
  style::Body(c, Shape::Rect(28, 32, 46, 38, 1.5f), green, 1.4f);
}

void Slow(Canvas& c) {
  const Color ice = Hex(0x8ED8F8);
  const Vec2 centre{24, 24};
  for (int i = 0; i < 6; ++i) {
    // Starting at 30 degrees leaves two arms level and none upright. An arm is 19 long, so the
    // flake stays within the icon.
    const float degrees = 30.0f + 60.0f * static_cast<float>(i);
    const Vec2 arm = math::Rotate({0.0f, -19.0f}, degrees);
    const Vec2 twigBase = centre + arm * 0.6f;
    style::Flat(c, Shape::Capsule(centre, centre + arm, 2.2f), ice, 1.2f);
    // Twigs fork 40 degrees to either side at 60% of the arm and are 30% of its length, or 5.7
    // pixels.
    for (float turn : {40.0f, -40.0f}) {
      style::Flat(c, Shape::Capsule(twigBase, twigBase + math::Rotate(arm * 0.3f, turn), 1.4f), ice, 1.0f);
    }
  }
  // The hub is drawn after the arms to hide where their six outlines meet.
  style::Body(c, Shape::Circle(centre, 4.5f), Hex(0xE8F8FF), 1.4f);
}

}  // namespace

void AddUpgradeIconSprites(SpriteCatalog& catalog) {
  catalog.Add("icon.upgrade.atkSpeed", kSize, kSize, {0.5f, 0.5f}, AttackSpeed);
  catalog.Add("icon.upgrade.playerDmg", kSize, kSize, {0.5f, 0.5f}, PlayerDamage);
  catalog.Add("icon.upgrade.zombieHp", kSize, kSize, {0.5f, 0.5f}, ZombieHp);
  catalog.Add("icon.upgrade.buildingHeal", kSize, kSize, {0.5f, 0.5f}, BuildingHeal);
  catalog.Add("icon.upgrade.slow", kSize, kSize, {0.5f, 0.5f}, Slow);
}

}  // namespace nk::art
