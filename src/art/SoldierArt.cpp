/*
 * Draws a soldier seen from above, standing or in one of three swing frames, and registers the
 * sprites. DrawSoldier paints from the ground up: shadow, boots, swing trail, body, shield, sword
 * arm and finally the helmet. A single frame number selects both the hand position and the blade
 * angle.
 */
#include "art/SoldierArt.h"

#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr int kSize = 56;

// Zero degrees points along +y, down the sprite. The blade is 22 pixels long and tapers over the
// last 4.
void Sword(Canvas& c, Vec2 hand, float degrees) {
  const Vec2 dir = math::Rotate({0, 1}, degrees);
  const Vec2 side = math::Rotate(dir, 90);
  const Vec2 tip = hand + dir * 22.0f;
  style::Flat(c, Shape::Polygon({hand + side * 2.0f, tip - dir * 4.0f + side * 2.0f, tip, tip - dir * 4.0f - side * 2.0f, hand - side * 2.0f}), Hex(0xE4E8EE), 1.0f);
  c.Fill(Shape::Capsule(hand + dir * 2.0f, tip - dir * 4.0f, 0.5f), Hex(0xAAB2BE));
  style::Flat(c, Shape::Capsule(hand - side * 5.0f, hand + side * 5.0f, 1.6f), Hex(0xC9A227), 0.8f);
}

// `swing` < 0 stands at rest; 0..2 are the swing frames.
void DrawSoldier(Canvas& c, int swing) {
  // The three tables are read with the same index, so a new frame needs an entry in each.
  static constexpr float kSwordAngles[] = {125, 40, -35};
  static constexpr float kHandX[] = {12, 16, 26};
  static constexpr float kHandY[] = {24, 38, 44};
  const bool resting = swing < 0;
  // The resting case must be decided first, because a negative swing would index outside the
  // tables.
  const Vec2 hand = resting ? Vec2{13, 34} : Vec2{kHandX[swing], kHandY[swing]};
  style::Shadow(c, {28, 30}, {18, 16});
  const Color boot = Hex(0x4A3A32);
  style::Body(c, Shape::Capsule({22, 27}, {22, 33}, 3.4f), boot, 1.2f);
  style::Body(c, Shape::Capsule({34, 27}, {34, 33}, 3.4f), boot, 1.2f);
  if (!resting) {
    // Frame 0 has no trail, frame 1 one streak and frame 2 two. Each runs from an earlier frame's
    // blade to the current one, both taken 12 pixels from the hand.
    for (int i = 0; i < swing; ++i) {
      // A faint arc follows the blade through the swing.
      const Vec2 d = math::Rotate({0, 1}, kSwordAngles[i]);
      c.Fill(Shape::Capsule(Vec2{kHandX[i], kHandY[i]} + d * 12.0f, hand + math::Rotate({0, 1}, kSwordAngles[swing]) * 12.0f, 3.0f),
             Hex(0xFFFFFF, 0.25f));
    }
  }
  const Color tabard = Hex(0x2F6BD8), steel = Hex(0xA9B2C0);
  style::Body(c, Shape::Ellipse({28, 27}, {15, 9}), tabard, 2.0f);
  style::Body(c, Shape::Circle({15, 25}, 5.5f), steel, 1.4f);
  style::Body(c, Shape::Circle({41, 25}, 5.5f), steel, 1.4f);
  // The shield on the left arm, towards the enemy.
  style::Body(c, Shape::Ellipse({42, 35}, {8, 6}), Hex(0xB23A3A), 1.8f);
  c.Stroke(Shape::Ellipse({42, 35}, {5.5f, 3.8f}), Hex(0xE9C46A), 1.2f);
  style::Flat(c, Shape::Circle({42, 35}, 1.8f), Hex(0xE9C46A), 0.8f);
  // The arm ends at the hand, so it follows whichever pose was chosen.
  style::Body(c, Shape::Capsule({16, 28}, hand, 3.0f, 2.6f), style::Darken(tabard, 0.1f), 1.3f);
  Sword(c, hand, resting ? 8.0f : kSwordAngles[swing]);
  // The fist goes over the sword to cover its grip.
  style::Body(c, Shape::Circle(hand, 2.8f), Hex(0xF0C9A0), 1.0f);
  style::Body(c, Shape::Circle({28, 25}, 9.0f), steel, 1.8f);
  style::Flat(c, Shape::Capsule({28, 17}, {28, 31}, 1.8f), Hex(0xD7263D), 0.8f);
  c.Fill(Shape::Rect(23, 30, 33, 32, 0.8f), Hex(0x3E3A42, 0.7f));
}

}  // namespace

void AddSoldierSprites(SpriteCatalog& catalog) {
  // Any negative number selects the resting pose.
  catalog.Add("soldier.stand", kSize, kSize, {0.5f, 0.5f}, [](Canvas& c) { DrawSoldier(c, -1); });
  catalog.AddFrames("soldier.swing", 3, kSize, kSize, {0.5f, 0.5f}, DrawSoldier);
}

}  // namespace nk::art
