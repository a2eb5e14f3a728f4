/*
 * Paints the menu's pictures and registers them under menu.* names. Backdrop builds the night
 * scene from far to near: sky, far hills, the keep, near hills, pines and ground, each covering
 * part of what came before. Sky, Hills and Pines take their extent from the backdrop size, whereas
 * Keep uses fixed coordinates that Backdrop scales and moves with the canvas transform. The small
 * icons stand alone, and their coordinates fit the sizes given in AddMenuSprites.
 */
#include "art/MenuArt.h"

#include <cmath>

#include "art/ArtRandom.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr float kW = static_cast<float>(kBackdropWidth);
constexpr float kH = static_cast<float>(kBackdropHeight);

void Sky(Canvas& c) {
  c.Fill(Shape::Rect(0, 0, kW, kH), Paint::Linear({0, 0}, Hex(0x0B1026), {0, kH * 0.8f}, Hex(0x3A2B52)));
  // The fixed seed gives the same sky on every draw. Stars and sparkles take their numbers from
  // one sequence, so changing the star count also moves the sparkles.
  ArtRandom rnd(7);
  for (int i = 0; i < 140; ++i) {
    // Stars reach down to y 270 while the far ridge can rise to 253; the hills painted later hide
    // those that fall below it.
    const Vec2 p{rnd.Range(0, kW), rnd.Range(0, kH * 0.6f)};
    const float r = rnd.Range(0.6f, 1.6f);
    c.Fill(Shape::Circle(p, r), Hex(0xFFF6E0, rnd.Range(0.35f, 0.95f)));
  }
  for (int i = 0; i < 6; ++i) style::Sparkle(c, {rnd.Range(40, kW - 40), rnd.Range(20, kH * 0.4f)}, 5.0f, Hex(0xFFFFFF, 0.9f));
  const Vec2 moon{kW * 0.82f, kH * 0.2f};
  style::Glow(c, moon, 110.0f, Hex(0xFFF1C4, 0.25f));
  c.Fill(Shape::Circle(moon, 38.0f), Hex(0xF6EBC8));
  c.Fill(Shape::Circle(moon + Vec2{-12, -8}, 7.0f), Hex(0xE3D5AE));
  c.Fill(Shape::Circle(moon + Vec2{10, 12}, 5.0f), Hex(0xE3D5AE));
}

// A ridge of rounded hills across the picture at `base`, swaying by `height`.
void Hills(Canvas& c, float base, float height, float wavelength, float phase, Color color) {
  // The outline starts at the bottom left and ends at the bottom right corner, so everything under
  // the ridge is filled. The width is a multiple of the 10-pixel step, which puts the last ridge
  // point exactly on the right edge.
  std::vector<Vec2> points{{0, kH}};
  for (float x = 0; x <= kW; x += 10.0f) {
    // The weights add up to 1, so y stays within `height` of `base`: 279 and 26 give 253 to 305.
    // `wavelength` divides x inside the sine, so a full wave is 2 pi times as long, about 565
    // pixels for 90. The shorter second wave breaks up the regularity.
    const float y = base - height * (0.6f * std::sin(x / wavelength + phase) + 0.4f * std::sin(x / (wavelength * 0.43f) + phase * 2));
    points.push_back({x, y});
  }
  points.push_back({kW, kH});
  c.Fill(Shape::Polygon(points), color);
}

void Keep(Canvas& c) {
  const Color stone = Hex(0x1A1530);
  // The hill it stands on, then the walls and towers.
  c.Fill(Shape::Ellipse({250, 300}, {190, 40}), Hex(0x2A2142));
  c.Fill(Shape::Rect(170, 200, 330, 275), stone);
  c.Fill(Shape::Rect(150, 150, 195, 275), stone);
  c.Fill(Shape::Rect(305, 150, 350, 275), stone);
  c.Fill(Shape::Rect(225, 120, 275, 275), stone);
  for (float x : {150.0f, 305.0f}) {
    // Three merlons 11 wide at a pitch of 17 end flush with the 45-wide tower: 150 + 34 + 11 =
    // 195. They reach 2 pixels below the tower's top so that no seam shows.
    for (int k = 0; k < 3; ++k) c.Fill(Shape::Rect(x + k * 17.0f, 140, x + k * 17.0f + 11, 152), stone);
  }
  c.Fill(Shape::Polygon({{219, 122}, {250, 78}, {281, 122}}), stone);
  c.Fill(Shape::Capsule({250, 78}, {250, 60}, 1.5f), stone);
  c.Fill(Shape::Polygon({{251, 60}, {272, 66}, {251, 72}}), Hex(0xB83A3A));
  const Color lit = Hex(0xFFC864);
  for (const Vec2 w : {Vec2{172, 180}, Vec2{327, 180}, Vec2{250, 150}, Vec2{205, 228}, Vec2{295, 228}}) {
    style::Glow(c, w, 14.0f, Hex(0xFFB040, 0.35f));
    c.Fill(Shape::Rect(w.x - 4, w.y - 7, w.x + 4, w.y + 7, 3.0f), lit);
  }
  c.Fill(Shape::Polygon({{238, 275}, {238, 252}, {250, 242}, {262, 252}, {262, 275}}), Hex(0x0A0816));
}

void Pines(Canvas& c, float base, Color color, int seed) {
  ArtRandom rnd(static_cast<uint32_t>(seed));
  // Trees start to the right of the keep, whose wall ends at 60 + 350 * 0.7 = 305 once Backdrop
  // has scaled it. The random step is at least 26, so the loop always moves on and ends.
  for (float x = 380; x < kW; x += rnd.Range(26, 60)) {
    const float h = rnd.Range(30, 60);
    const float y = base + rnd.Range(-6, 8);
    c.Fill(Shape::Polygon({{x - h * 0.32f, y}, {x, y - h}, {x + h * 0.32f, y}}), color);
  }
}

void Backdrop(Canvas& c) {
  Sky(c);
  Hills(c, kH * 0.62f, 26.0f, 90.0f, 0.7f, Hex(0x2A2142));
  // The keep stands small and far, so the menu's cards keep the eye.
  c.SetTransform({60, 100}, 0.7f);
  Keep(c);
  // The transform stays in force until it is set again; without this reset the near hills, pines
  // and ground would be shrunk and shifted like the keep.
  c.SetTransform({0, 0}, 1.0f);
  Hills(c, kH * 0.78f, 18.0f, 70.0f, 2.1f, Hex(0x1C1732));
  Pines(c, kH * 0.8f, Hex(0x15112A), 3);
  c.Fill(Shape::Rect(0, kH * 0.86f, kW, kH), Hex(0x110D22));
}

void Fire(Canvas& c) {
  // Glow, logs, outer flame, then the paler core: the flames must follow the logs to stand in
  // front of them.
  style::Glow(c, {48, 70}, 46.0f, Hex(0xFF9A3C, 0.45f));
  c.Fill(Shape::Capsule({26, 86}, {70, 80}, 5.0f), Hex(0x5A3A22));
  c.Fill(Shape::Capsule({28, 78}, {68, 88}, 5.0f), Hex(0x6B4529));
  c.Fill(Shape::Polygon({{30, 82}, {36, 52}, {44, 62}, {48, 30}, {56, 58}, {62, 48}, {66, 82}}, 4.0f), Hex(0xFF7A22));
  c.Fill(Shape::Polygon({{38, 82}, {44, 60}, {48, 50}, {54, 64}, {58, 82}}, 3.0f), Hex(0xFFD55A));
}

void Crest(Canvas& c) {
  // A banner with forked tails behind the game's name.
  const Color cloth = Hex(0x6E2430);
  // The tails are darker and go down first, so the cloth hides their inner 12 pixels (x 48 to 60)
  // and they seem to hang behind it. The right tail mirrors the left as 640 - x, for example 26
  // and 614.
  c.Fill(Shape::Polygon({{8, 40}, {60, 30}, {60, 96}, {8, 104}, {26, 72}}, 2.0f), style::Darken(cloth, 0.2f));
  c.Fill(Shape::Polygon({{632, 40}, {580, 30}, {580, 96}, {632, 104}, {614, 72}}, 2.0f), style::Darken(cloth, 0.2f));
  style::Body(c, Shape::Rect(48, 16, 592, 96, 10.0f), cloth, 3.0f);
  c.Stroke(Shape::Rect(58, 24, 582, 88, 6.0f), Hex(0xE6B85A, 0.9f), 2.5f);
}

void Arrow(Canvas& c, bool right) {
  // Mirrors x about the middle of the 64-pixel sprite for the left arrow: its base moves from 24
  // to 40 and its tip from 46 to 18.
  const auto x = [right](float v) { return right ? v : 64.0f - v; };
  style::Body(c, Shape::Circle({32, 32}, 29), Hex(0x7A4E2C), 2.5f);
  c.Fill(Shape::Polygon({{x(24), 16}, {x(46), 32}, {x(24), 48}}, 3.0f), Hex(0xF2DDA6));
}

void Lock(Canvas& c) {
  // A capsule whose two ends coincide is a circle. The body, painted next from y 28 down, covers
  // its lower half and leaves the arc as the shackle.
  c.Stroke(Shape::Capsule({32, 30}, {32, 30}, 14.0f), Hex(0xC9CED8), 6.0f);
  style::Body(c, Shape::Rect(12, 28, 52, 60, 6.0f), Hex(0xE0A93A), 2.5f);
  c.Fill(Shape::Circle({32, 41}, 5.0f), Hex(0x5A3A12));
  c.Fill(Shape::Rect(30, 42, 34, 52, 1.5f), Hex(0x5A3A12));
}

void Gear(Canvas& c) {
  const Color metal = Hex(0xF2DDA6);
  // Four bars through the middle make the eight teeth.
  for (int k = 0; k < 4; ++k) c.Fill(Shape::Box({32, 32}, {6, 27}, 2.0f, 45.0f * static_cast<float>(k)), metal);
  c.Fill(Shape::Circle({32, 32}, 19), metal);
  // The hub is painted dark, not cut out, so it keeps this colour on whatever background the icon
  // lies.
  c.Fill(Shape::Circle({32, 32}, 8), Hex(0x3A2616));
}

void Door(Canvas& c) {
  c.Fill(Shape::Rect(14, 8, 44, 58, 4.0f), Hex(0xF2DDA6));
  // The opening shares the frame's bottom edge at y 58, so the frame has 5-pixel sides and a top
  // but no sill.
  c.Fill(Shape::Rect(19, 13, 39, 58, 2.0f), Hex(0x3A2616));
  c.Fill(Shape::Capsule({34, 34}, {56, 34}, 3.5f), Hex(0xF2DDA6));
  c.Fill(Shape::Polygon({{50, 24}, {60, 34}, {50, 44}}, 1.5f), Hex(0xF2DDA6));
}

void Globe(Canvas& c) {
  const Color line = Hex(0xF2DDA6);
  c.Stroke(Shape::Circle({32, 32}, 24), line, 4.0f);
  c.Stroke(Shape::Ellipse({32, 32}, {10, 24}), line, 3.0f);
  c.Fill(Shape::Rect(8, 30, 56, 34), line);
}

void Social(Canvas& c) {
  const Color line = Hex(0xF2DDA6);
  // Discs and links have the same opaque colour, so their overlaps do not show and their order is
  // free.
  for (const Vec2 p : {Vec2{18, 32}, Vec2{46, 16}, Vec2{46, 48}}) c.Fill(Shape::Circle(p, 8), line);
  c.Fill(Shape::Capsule({18, 32}, {46, 16}, 2.5f), line);
  c.Fill(Shape::Capsule({18, 32}, {46, 48}, 2.5f), line);
}

}  // namespace

void AddMenuSprites(SpriteCatalog& catalog) {
  catalog.Add("menu.backdrop", kBackdropWidth, kBackdropHeight, {0.5f, 0.5f}, Backdrop);
  catalog.Add("menu.fire", 96, 96, {0.5f, 0.5f}, Fire);
  catalog.Add("menu.crest", 640, 120, {0.5f, 0.5f}, Crest);
  catalog.Add("menu.arrow.left", 64, 64, {0.5f, 0.5f}, [](Canvas& c) { Arrow(c, false); });
  catalog.Add("menu.arrow.right", 64, 64, {0.5f, 0.5f}, [](Canvas& c) { Arrow(c, true); });
  catalog.Add("menu.lock", 64, 64, {0.5f, 0.5f}, Lock);
  catalog.Add("menu.gear", 64, 64, {0.5f, 0.5f}, Gear);
  catalog.Add("menu.door", 64, 64, {0.5f, 0.5f}, Door);
  catalog.Add("menu.globe", 64, 64, {0.5f, 0.5f}, Globe);
  catalog.Add("menu.social", 64, 64, {0.5f, 0.5f}, Social);
}

}  // namespace nk::art
