/*
 * Paints the interface sprites from vector shapes and registers each painter in the catalog under
 * a ui.* name with its pixel size. A painter works in the pixel coordinates of the size it is
 * registered with, so the numbers in AddInterfaceSprites and in the painter must change together.
 * Shapes go down back to front, which makes the order of calls part of each picture. Face supplies
 * the common plate of the buttons, and the painters share no state.
 */
#include "art/InterfaceArt.h"

#include <string>

#include "art/ArtRandom.h"
#include "art/BuildingArt.h"
#include "art/BuildingLook.h"
#include "art/Motifs.h"
#include "art/Style.h"
#include "core/BuildingType.h"

namespace nk::art {

namespace {

using style::Hex;

// The day gradient spans y 4 to 64 and the night one 64 to 124, the two halves of a disc of radius
// 60 about (64, 64). The rim is stroked last to cover the edges of both.
void Dial(Canvas& c) {
  const Vec2 o{64, 64};
  const float r = 60;
  const Color night = Hex(0x1C2350);
  c.Fill(Shape::Circle(o, r).Clip(o, {0, 1}), Paint::Linear({64, 4}, Hex(0x7FD0FF), {64, 64}, Hex(0xCDEFFF)));
  c.Fill(Shape::Circle(o, r).Clip(o, {0, -1}), Paint::Linear({64, 64}, Hex(0x34407A), {64, 124}, night));
  c.Fill(Shape::Capsule({14, 64}, {114, 64}, 2.0f), Hex(0xFFB36B, 0.8f));
  motif::Sun(c, {64, 28}, 13);
  motif::Moon(c, {64, 98}, 12, Hex(0x27306A));
  ArtRandom rnd("ui.dial");
  // Nine is an upper limit: a point within 6 of the edge or 18 of the moon's centre is dropped, as
  // (20, 112) is at distance 65 from the middle. A kept star draws one more random number for its
  // size, so changing either limit also moves the stars after it.
  for (int i = 0; i < 9; ++i) {
    const Vec2 p{rnd.Range(20, 108), rnd.Range(72, 112)};
    if ((p - o).Length() < r - 6 && (p - Vec2{64, 98}).Length() > 18) style::Sparkle(c, p, rnd.Range(2, 3.5f), Hex(0xFFFFFF, 0.9f));
  }
  c.Fill(Shape::Ellipse({40, 44}, {10, 4}), Hex(0xFFFFFF, 0.85f));
  c.Fill(Shape::Ellipse({90, 38}, {8, 3}), Hex(0xFFFFFF, 0.75f));
  // The narrow gold line runs along the middle of the wider brown one, leaving 1.5 pixels of brown
  // on each side.
  c.Stroke(Shape::Circle(o, r - 1.5f), Hex(0x6B4A2E), 5.0f);
  c.Stroke(Shape::Circle(o, r - 1.5f), Hex(0xE9C46A), 2.0f);
}

void DialPointer(Canvas& c) {
  style::Body(c, Shape::Polygon({{4, 4}, {20, 4}, {12, 20}}, 1.5f), Hex(0xF2C14E), 1.6f);
}

void JoystickBase(Canvas& c) {
  const Vec2 o{80, 80};
  c.Fill(Shape::Circle(o, 76), Paint::Radial(o, 76, Hex(0x1A1E2A, 0.25f), Hex(0x1A1E2A, 0.5f)));
  c.Stroke(Shape::Circle(o, 74), Hex(0xFFFFFF, 0.55f), 3.0f);
  c.Stroke(Shape::Circle(o, 44), Hex(0xFFFFFF, 0.18f), 2.0f);
  // One arrowhead for each quarter turn: d points outwards and s runs across it. For k = 0 the tip
  // is at (80, 14) and the base corners are at y 23, x 71 and 89, which keeps the arrow between
  // the two rings.
  for (int k = 0; k < 4; ++k) {
    const Vec2 d = math::Rotate({0, -1}, 90.0f * k), s = math::Rotate(d, 90);
    const Vec2 tip = o + d * 66.0f;
    c.Fill(Shape::Polygon({tip, tip - d * 9.0f + s * 9.0f, tip - d * 9.0f - s * 9.0f}, 1.0f), Hex(0xFFFFFF, 0.55f));
  }
}

void JoystickHandle(Canvas& c) {
  const Vec2 o{36, 36};
  style::Shadow(c, {38, 40}, {30, 30}, 0.3f);
  c.FillOutlined(Shape::Circle(o, 30), Paint::Radial({28, 26}, 40, Hex(0xFFFFFF), Hex(0xB9C3D6)), Hex(0x6A7388), 2.0f);
  c.Stroke(Shape::Circle(o, 19), Hex(0x8D96AA, 0.6f), 2.0f);
  c.Fill(Shape::Ellipse({27, 24}, {9, 5}), Hex(0xFFFFFF, 0.7f));
}

// Corner radius and gloss scale with `size`, while the 2-pixel inset is fixed to leave room for
// the rim. At 96 the corners have radius 19.2 and the gloss ends at y 40.3.
void Face(Canvas& c, float size, Color top, Color bottom, Color rim) {
  const Shape s = Shape::Rect(2, 2, size - 2, size - 2, size * 0.2f);
  c.FillOutlined(s, Paint::Linear({0, 0}, top, {0, size}, bottom), rim, 3.0f);
  c.Fill(Shape::Rect(6, 5, size - 6, size * 0.42f, size * 0.16f), Hex(0xFFFFFF, 0.14f));
}

void BuildButton(Canvas& c, std::string_view kind) {
  Face(c, 96, Hex(0x5D7FB8), Hex(0x2E4470), Hex(0x1C2A48));
  // A portrait of the building at its third level, scaled to fit the face.
  const Lot lot = Lot::ForCells(BuildingCells(kind));
  // The lot's width alone sets the scale; the offset then puts its centre line at x 48 and its
  // bottom at y 92. A lot 168 wide and 200 high with cx 84 gets scale 0.5 and offset (6, -8).
  const float scale = 84.0f / lot.width;
  DrawBuildingPortrait(c, kind, 3, {48 - lot.cx * scale, 92 - lot.height * scale}, scale);
}

void PauseButton(Canvas& c) {
  Face(c, 64, Hex(0xF2C14E), Hex(0xC98A1B), Hex(0x7A4E12));
  style::Flat(c, Shape::Rect(21, 18, 29, 46, 2.5f), Hex(0xFFFFFF), 1.4f);
  style::Flat(c, Shape::Rect(35, 18, 43, 46, 2.5f), Hex(0xFFFFFF), 1.4f);
}

void FastForwardButton(Canvas& c) {
  Face(c, 64, Hex(0x6CCB5F), Hex(0x3C8C3A), Hex(0x21521F));
  // The two triangles overlap by one pixel (x 31 to 32) so that they read as one symbol.
  // FastForwardOn repeats these points, so the arrows stay put when one sprite replaces the other.
  style::Flat(c, Shape::Polygon({{15, 19}, {32, 32}, {15, 45}}, 1.5f), Hex(0xFFFFFF), 1.4f);
  style::Flat(c, Shape::Polygon({{31, 19}, {48, 32}, {31, 45}}, 1.5f), Hex(0xFFFFFF), 1.4f);
}

// The same control lit while the clock runs fast: a gold face and a bright rim.
void FastForwardOn(Canvas& c) {
  c.Fill(Shape::Circle({32, 32}, 31), Hex(0xFFF2B0, 0.55f));
  Face(c, 64, Hex(0xFFE27A), Hex(0xE0A526), Hex(0xFFF6D0));
  style::Flat(c, Shape::Polygon({{15, 19}, {32, 32}, {15, 45}}, 1.5f), Hex(0x5A3A0A), 1.4f);
  style::Flat(c, Shape::Polygon({{31, 19}, {48, 32}, {31, 45}}, 1.5f), Hex(0x5A3A0A), 1.4f);
}

// Where tonight's zombies come in: a red badge with a pointed top, turned towards the spot.
void SpawnMarker(Canvas& c) {
  const Vec2 o{24, 28};
  // The spike goes down first: the disc reaches up to y 11 and hides the spike's base at y 17.
  c.FillOutlined(Shape::Polygon({{24, 1}, {38, 17}, {10, 17}}, 1.0f), Hex(0xE0483A), Hex(0x3A0E0A), 2.0f);
  c.FillOutlined(Shape::Circle(o, 17), Paint::Radial({20, 22}, 22, Hex(0xFF6B5A), Hex(0xB3241A)), Hex(0x3A0E0A), 2.5f);
  c.Fill(Shape::Capsule({24, 19}, {24, 30}, 2.8f), Hex(0xFFFFFF));
  c.Fill(Shape::Circle({24, 37}, 3.0f), Hex(0xFFFFFF));
}

// Nine-slice corners are 16 pixels, so the rounding has to end within them: the outer one at 1 +
// 14 = 15 and the inner line at 6 + 10 = 16. Larger radii would run into the stretched strips.
void Panel(Canvas& c) {
  c.FillOutlined(Shape::Rect(1, 1, 47, 47, 14), Paint::Linear({0, 0}, Hex(0xF3E4C2), {0, 48}, Hex(0xE2CB9A)), Hex(0x7A5232), 3.0f);
  c.Stroke(Shape::Rect(6, 6, 42, 42, 10), Hex(0xC9A86A, 0.7f), 1.2f);
}

void HealthBar(Canvas& c, float w, float h, Color color, bool frame) {
  const Shape bar = Shape::Rect(0.5f, 0.5f, w - 0.5f, h - 0.5f, h * 0.5f);
  if (frame) {
    c.FillOutlined(bar, color, Hex(0x0E0C12, 0.9f), 1.5f);
  } else {
    c.Fill(bar, color);
  }
}

}  // namespace

void AddInterfaceSprites(SpriteCatalog& catalog) {
  catalog.Add("ui.dial", 128, 128, {0.5f, 0.5f}, Dial);
  catalog.Add("ui.dial.pointer", 24, 24, {0.5f, 0.5f}, DialPointer);
  catalog.Add("ui.joystick.base", 160, 160, {0.5f, 0.5f}, JoystickBase);
  catalog.Add("ui.joystick.handle", 72, 72, {0.5f, 0.5f}, JoystickHandle);
  catalog.Add("ui.healthbar.back", 64, 12, {0.5f, 0.5f}, [](Canvas& c) { HealthBar(c, 64, 12, Hex(0x2A2530, 0.85f), true); });
  // The fill is 4 pixels smaller each way than the back, which leaves a 2-pixel border when
  // centred. Its first fraction is 0 rather than 0.5, placing the anchor at the left end.
  catalog.Add("ui.healthbar.fill", 60, 8, {0.0f, 0.5f}, [](Canvas& c) { HealthBar(c, 60, 8, Hex(0xFFFFFF), false); });
  for (BuildingType type : kBuildingTypes) {
    const std::string_view kind = ToString(type);
    // `kind` is captured by value, because a reference would dangle if the painter ran after this
    // turn of the loop.
    catalog.Add("ui.button." + std::string(kind), 96, 96, {0.5f, 0.5f}, [kind](Canvas& c) { BuildButton(c, kind); });
  }
  catalog.Add("ui.pause", 64, 64, {0.5f, 0.5f}, PauseButton);
  catalog.Add("ui.fastforward", 64, 64, {0.5f, 0.5f}, FastForwardButton);
  catalog.Add("ui.fastforward.on", 64, 64, {0.5f, 0.5f}, FastForwardOn);
  catalog.Add("ui.marker.spawn", 48, 48, {0.5f, 0.5f}, SpawnMarker);
  catalog.Add("ui.panel", 48, 48, {0.5f, 0.5f}, Panel);
  catalog.Add("ui.buttonface", 48, 48, {0.5f, 0.5f}, [](Canvas& c) { Face(c, 48, Hex(0x5D7FB8), Hex(0x2E4470), Hex(0x1C2A48)); });
  catalog.Add("ui.range", 256, 256, {0.5f, 0.5f}, [](Canvas& c) {
    c.Fill(Shape::Circle({128, 128}, 126), Hex(0xFFFFFF, 0.12f));
    c.Stroke(Shape::Circle({128, 128}, 125), Hex(0xFFFFFF, 0.85f), 3.0f);
  });
  // The night overlay: the game tints it black and drives its opacity; its own alpha keeps the
  // middle of the screen readable at full night and darkens the edges.
  catalog.Add("ui.fog", 160, 90, {0.5f, 0.5f}, [](Canvas& c) {
    // The corners lie 91.8 from the centre, so a radius of 92 brings them to almost the full 0.9.
    // At half opacity the middle covers 0.31 and the corners about 0.45.
    c.Fill(Shape::Rect(0, 0, 160, 90), Paint::Radial({80, 45}, 92, Color{1, 1, 1, 0.62f}, Color{1, 1, 1, 0.9f}));
  });
  catalog.Add("ui.white.square", 8, 8, {0.5f, 0.5f}, [](Canvas& c) { c.Fill(Shape::Rect(0, 0, 8, 8), Hex(0xFFFFFF)); });
  catalog.Add("ui.white.circle", 64, 64, {0.5f, 0.5f}, [](Canvas& c) { c.Fill(Shape::Circle({32, 32}, 31), Hex(0xFFFFFF)); });
}

}  // namespace nk::art
