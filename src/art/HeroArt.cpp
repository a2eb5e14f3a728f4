/*
 * Builds the hero from the ground up as seen from above: shadow, feet, quiver, cloak, arms, bow,
 * hands and finally the head. DrawHero serves both looks and both poses, with HeroLook choosing
 * colours and night details and the frame number driving the walk. The bow, hands and arrow are at
 * fixed coordinates that have to agree with one another, while feet, shoulders and head move
 * around them. AddHeroSprites registers a standing sprite and a walk cycle for each look.
 */
#include "art/HeroArt.h"

#include <cmath>
#include <numbers>

#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr int kSize = 64;
constexpr Vec2 kCentre{32, 32};

struct HeroLook {
  // Decides more than colour: it selects the lantern and the hood with its rim, where the day look
  // has hair and a feather.
  bool night;
  Color body, trim, head;
};

void Bow(Canvas& c) {
  const Vec2 top{44, 13}, grip{53, 32}, bottom{44, 51};
  // The string goes down first so the limbs cover its ends. It is drawn back to x = 40, close to
  // the rear hand that DrawHero puts at (42, 33).
  c.Fill(Shape::Capsule(top, {40, 32}, 0.6f), Hex(0xF1E6CF));
  c.Fill(Shape::Capsule({40, 32}, bottom, 0.6f), Hex(0xF1E6CF));
  const Color wood = Hex(0x8C5C34);
  style::Body(c, Shape::Capsule(top, {51, 22}, 1.8f, 2.4f), wood, 1.2f);
  style::Body(c, Shape::Capsule({51, 22}, grip, 2.4f, 2.8f), wood, 1.2f);
  style::Body(c, Shape::Capsule(grip, {51, 42}, 2.8f, 2.4f), wood, 1.2f);
  style::Body(c, Shape::Capsule({51, 42}, bottom, 2.4f, 1.8f), wood, 1.2f);
  // The nocked arrow.
  c.Fill(Shape::Capsule({38, 32}, {58, 32}, 0.9f), Hex(0x6B4A2E));
  style::Flat(c, Shape::Polygon({{61, 32}, {56, 29.5f}, {56, 34.5f}}), Hex(0xC9CED6), 0.6f);
}

void Feet(Canvas& c, float step) {
  const Color boot = Hex(0x5A3E2A);
  // The feet take the step with opposite signs, so one goes forward as far as the other goes back.
  style::Body(c, Shape::Capsule({28 + step, 24}, {34 + step, 24}, 3.6f), boot, 1.2f);
  style::Body(c, Shape::Capsule({28 - step, 40}, {34 - step, 40}, 3.6f), boot, 1.2f);
}

void Quiver(Canvas& c) {
  style::Body(c, Shape::Capsule({20, 20}, {24, 36}, 3.4f), Hex(0x8A5A34), 1.2f);
  for (int i = 0; i < 3; ++i) c.Fill(Shape::Capsule({19.0f + i * 2.0f, 17.0f - i}, {21.0f + i * 2.0f, 21.0f - i}, 1.3f), Hex(0xF2F0E8));
}

void Lantern(Canvas& c) {
  style::Glow(c, {40, 50}, 16, Hex(0xFFC864, 0.55f));
  c.Fill(Shape::Capsule({37, 44}, {40, 48}, 0.6f), Hex(0x3E3A42));
  style::Flat(c, Shape::Rect(37, 47, 43, 54, 1.5f), Hex(0xFFD46E), 1.2f);
  c.Fill(Shape::Rect(36.5f, 46, 43.5f, 47.5f), Hex(0x3E3A42));
}

void DrawHero(Canvas& c, const HeroLook& look, int frame, bool walking) {
  // A quarter turn per frame makes the sine 0, 1, 0, -1, so the step is 0, 6, 0, -6 and the four
  // frames loop. Frames 0 and 2 share the neutral pose, which is also the standing one.
  const float phase = static_cast<float>(frame) * std::numbers::pi_v<float> * 0.5f;
  const float step = walking ? 6.0f * std::sin(phase) : 0.0f;
  const float sway = walking ? 1.2f * std::sin(phase) : 0.0f;
  style::Shadow(c, {kCentre.x + 2, kCentre.y + 2}, {17, 17});
  Feet(c, step);
  Quiver(c);
  // Shoulders and cloak: the widest part of the silhouette, across the facing direction.
  const Shape cloak = Shape::Ellipse({29, 32 + sway}, {10, 16});
  style::Body(c, cloak, look.body, 2.0f);
  c.Fill(Shape::Ellipse({25, 32 + sway}, {4, 12}), style::WithAlpha(style::Darken(look.body, 0.25f), 0.55f));
  // The clip cuts away everything behind x = 31, leaving the trim on the front of the cloak only.
  c.Stroke(Shape::Ellipse({29, 32 + sway}, {6.5f, 12.5f}).Clip({31, 32}, {-1, 0}), look.trim, 1.4f);
  // Arms reach forward to the bow.
  const Color sleeve = style::Darken(look.body, 0.08f);
  // Only the shoulder ends sway; the hand ends stay put because the bow does not move.
  style::Body(c, Shape::Capsule({32, 20 + sway}, {50, 30}, 4.0f, 3.0f), sleeve, 1.4f);
  style::Body(c, Shape::Capsule({32, 44 + sway}, {42, 34}, 4.0f, 3.0f), sleeve, 1.4f);
  Bow(c);
  // Hands follow the bow so that they close over the wood and the string.
  style::Body(c, Shape::Circle({42, 33}, 3.0f), Hex(0xF0C9A0), 1.0f);
  style::Body(c, Shape::Circle({50, 30}, 3.0f), Hex(0xF0C9A0), 1.0f);
  if (look.night) Lantern(c);
  // Head from above: hair (or the hood) over the back, the face towards +x.
  const Vec2 head{31, 32 + sway * 0.5f};
  style::Body(c, Shape::Circle(head, 9.0f), Hex(0xF0C9A0), 1.6f);
  const float cover = look.night ? 5.5f : 2.5f;
  // The clip leaves the face bare in front of head.x + cover: from 2.5 by day, and only from 5.5
  // under the hood. Both radii exceed the head's 9, so the covering hides its outline at the back.
  style::Body(c, Shape::Circle({head.x - 0.5f, head.y}, look.night ? 10.0f : 9.2f).Clip({head.x + cover, head.y}, {1, 0}), look.head, 1.8f);
  c.Fill(Shape::Circle({head.x + 8.5f, head.y}, 1.6f), Hex(0xE0A882));
  if (look.night) {
    c.Stroke(Shape::Circle({head.x - 0.5f, head.y}, 8.0f).Clip({head.x + cover - 1, head.y}, {1, 0}), style::Lighten(look.head, 0.3f), 1.2f);
  } else {
    // A feather in the cap.
    style::Flat(c, Shape::Capsule({head.x - 3, head.y - 5}, {head.x - 14, head.y - 10}, 2.0f, 0.8f), Hex(0xE8443A), 0.8f);
  }
}

}  // namespace

void AddHeroSprites(SpriteCatalog& catalog) {
  const HeroLook looks[] = {{false, Hex(0x3E9B4F), Hex(0xE9C46A), Hex(0x7A4A2A)},
                            {true, Hex(0x2E3A5E), Hex(0x8FA4D8), Hex(0x232B45)}};
  for (const HeroLook& look : looks) {
    const std::string prefix = look.night ? "hero.night" : "hero.day";
    // The look is captured by value, so the callable does not depend on the local array after this
    // function returns.
    catalog.Add(prefix + ".stand", kSize, kSize, {0.5f, 0.5f}, [look](Canvas& c) { DrawHero(c, look, 0, false); });
    catalog.AddFrames(prefix + ".walk", 4, kSize, kSize, {0.5f, 0.5f}, [look](Canvas& c, int f) { DrawHero(c, look, f, true); });
  }
}

}  // namespace nk::art
