/*
 * Draws the trees, rocks and crystals that stand on tiles and registers them by name and variant
 * number. Each drawing function works in fixed coordinates of the shared 64x88 canvas, starting
 * with a ground shadow and then layering from back to front. AddContentSprites ties the functions
 * to names, and variants of one kind differ by function, colours or flags. The size, pivot and
 * ground line are shared, so changing one of them moves or crops the whole set.
 */
#include "art/ContentArt.h"

#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr int kWidth = 64, kHeight = 88;
// 24 rows of headroom plus half of the 64-pixel tile put the tile centre at row 56.
constexpr Vec2 kPivot{0.5f, 56.0f / 88.0f};
constexpr float kGround = 74.0f;  // where things meet the ground, a little below the tile centre

void Oak(Canvas& c) {
  style::Shadow(c, {32, kGround}, {20, 6});
  style::Body(c, Shape::Capsule({32, kGround}, {32, 44}, 5.5f, 4.0f), Hex(0x8A5A34));
  const Color leaf = Hex(0x3FA34D);
  // The two side lobes go down first and 10% darker, so the lighter main crown overlaps them and
  // reads as nearer.
  style::Body(c, Shape::Circle({20, 42}, 13), style::Darken(leaf, 0.1f));
  style::Body(c, Shape::Circle({44, 42}, 13), style::Darken(leaf, 0.1f));
  style::Body(c, Shape::Circle({32, 30}, 17), leaf);
  c.Fill(Shape::Circle({26, 24}, 6), Hex(0x7FD36A, 0.7f));
  c.Fill(Shape::Circle({40, 46}, 2.2f), Hex(0xE8443A));
  c.Fill(Shape::Circle({22, 38}, 2.2f), Hex(0xE8443A));
}

void Pine(Canvas& c, bool snowy) {
  style::Shadow(c, {32, kGround}, {16, 5});
  style::Body(c, Shape::Capsule({32, kGround}, {32, 60}, 4.0f), Hex(0x7A4B2C));
  const Color needles = snowy ? Hex(0x2F7C5E) : Hex(0x2E8B57);
  // Listed from the bottom up because each tier must cover the tip of the one below: the lowest
  // tip is at y = 40, while the next tier's base hangs down to 50.
  const float tiers[3][3] = {{66, 24, 40}, {50, 19, 26}, {34, 13, 10}};  // base y, half width, tip y
  for (const auto& t : tiers) {
    style::Body(c, Shape::Polygon({{32 - t[1], t[0]}, {32, t[2]}, {32 + t[1], t[0]}}, 2.0f), needles);
    if (snowy) {
      // The cap's outer corners use the same fraction for width and height, which keeps them on
      // the tier's slopes. On the lowest tier the left corner is 24 * 0.45 = 10.8 from the axis at
      // y = 40 + 26 * 0.45 = 51.7. The inner points at 0.38 and 0.5 make the lower edge ragged.
      style::Flat(c,
                  Shape::Polygon({{32 - t[1] * 0.45f, t[2] + (t[0] - t[2]) * 0.45f}, {32, t[2] + 1.5f},
                                  {32 + t[1] * 0.5f, t[2] + (t[0] - t[2]) * 0.5f}, {32 + 2, t[2] + (t[0] - t[2]) * 0.38f},
                                  {32 - 3, t[2] + (t[0] - t[2]) * 0.5f}},
                                 1.0f),
                  Hex(0xF4FAFF), 1.0f);
    }
  }
}

void Palm(Canvas& c) {
  style::Shadow(c, {30, kGround}, {16, 5});
  const Color trunk = Hex(0xA8784A);
  const Vec2 pts[] = {{30, kGround}, {33, 60}, {36, 46}, {37, 32}};
  // Each segment begins with the radius the previous one ended on (5.0 to 4.4, 4.4 to 3.8, 3.8 to
  // 3.2), so the trunk tapers without a step at the joints.
  for (int i = 0; i < 3; ++i) style::Body(c, Shape::Capsule(pts[i], pts[i + 1], 5.0f - i * 0.6f, 4.4f - i * 0.6f), trunk, 1.6f);
  const Vec2 top = pts[3];
  const Color frond = Hex(0x4FB043);
  const float angles[] = {200, 245, 295, 340, 20, 160};
  for (float a : angles) {
    // A frond is a four-cornered leaf laid out along +x and turned by its angle about the trunk
    // top. The offsets around mid turn by the same angle, so the leaf keeps its shape in whatever
    // direction it points.
    const Vec2 tip = top + math::Rotate({22, 0}, a), mid = top + math::Rotate({12, -3}, a);
    style::Body(c, Shape::Polygon({top, mid + math::Rotate({0, -4}, a), tip, mid + math::Rotate({0, 3}, a)}, 1.0f), frond, 1.4f);
  }
  // Drawn after the fronds so that the three nuts cover the point where the leaves meet.
  for (int i = 0; i < 3; ++i) style::Body(c, Shape::Circle({top.x - 3.0f + i * 3.0f, top.y + 3.0f}, 2.8f), Hex(0x7A5230), 1.0f);
}

void Boulders(Canvas& c, Color rock, bool moss, bool frost) {
  style::Shadow(c, {32, kGround}, {22, 6});
  style::Body(c, Shape::Polygon({{12, 74}, {14, 58}, {24, 48}, {36, 50}, {42, 62}, {40, 74}}, 3.0f), rock);
  style::Body(c, Shape::Polygon({{36, 76}, {38, 64}, {46, 58}, {54, 62}, {56, 76}}, 2.5f), style::Darken(rock, 0.08f));
  // The smallest rock comes last and has the lowest base (78 against 74 and 76), which places it
  // in front of the other two.
  style::Body(c, Shape::Polygon({{22, 78}, {24, 70}, {30, 68}, {34, 72}, {33, 78}}, 1.8f), style::Lighten(rock, 0.05f));
  c.Fill(Shape::Capsule({20, 58}, {27, 52}, 1.6f), style::WithAlpha(style::Lighten(rock, 0.45f), 0.8f));
  c.Fill(Shape::Capsule({30, 60}, {34, 66}, 0.8f), style::Darken(rock, 0.3f));
  // Moss and frost are independent overlays near the tops of the two larger rocks; with both flags
  // set, frost would be painted over moss.
  if (moss) {
    style::Flat(c, Shape::Ellipse({26, 50}, {8, 3.5f}), Hex(0x6DB44A), 1.0f);
    style::Flat(c, Shape::Ellipse({48, 59}, {5, 2.5f}), Hex(0x6DB44A), 1.0f);
  }
  if (frost) {
    style::Flat(c, Shape::Ellipse({27, 50}, {9, 3.5f}), Hex(0xF4FAFF), 1.0f);
    style::Flat(c, Shape::Ellipse({47, 60}, {6, 2.5f}), Hex(0xF4FAFF), 1.0f);
  }
}

void Gems(Canvas& c, Color main, Color second) {
  style::Shadow(c, {32, kGround}, {20, 6});
  style::Body(c, Shape::Polygon({{10, 78}, {16, 66}, {30, 62}, {46, 64}, {54, 78}}, 2.5f), Hex(0x8C8A9A));
  motif::Crystal(c, {22, 72}, 24, 11, -22, second);
  motif::Crystal(c, {42, 72}, 22, 10, 20, second);
  // The main-coloured crystals follow the tilted side pair, so the tall upright one stands in
  // front.
  motif::Crystal(c, {32, 70}, 38, 14, 0, main);
  motif::Crystal(c, {27, 76}, 12, 7, -8, main);
  style::Sparkle(c, {28, 40}, 4.0f, Hex(0xFFFFFF, 0.95f));
}

}  // namespace

void AddContentSprites(SpriteCatalog& catalog) {
  catalog.Add("content.TREE.0", kWidth, kHeight, kPivot, Oak);
  // Drawing functions with extra parameters are wrapped in lambdas, because the catalogue entry is
  // invoked with the canvas alone; Oak and Palm already fit.
  catalog.Add("content.TREE.1", kWidth, kHeight, kPivot, [](Canvas& c) { Pine(c, false); });
  catalog.Add("content.TREE.2", kWidth, kHeight, kPivot, [](Canvas& c) { Pine(c, true); });
  catalog.Add("content.TREE.3", kWidth, kHeight, kPivot, Palm);
  catalog.Add("content.STONE.0", kWidth, kHeight, kPivot, [](Canvas& c) { Boulders(c, Hex(0x9EA3AE), false, false); });
  catalog.Add("content.STONE.1", kWidth, kHeight, kPivot, [](Canvas& c) { Boulders(c, Hex(0xD2A46A), false, false); });
  catalog.Add("content.STONE.2", kWidth, kHeight, kPivot, [](Canvas& c) { Boulders(c, Hex(0x8F979A), true, false); });
  catalog.Add("content.STONE.3", kWidth, kHeight, kPivot, [](Canvas& c) { Boulders(c, Hex(0x8D9DB5), false, true); });
  catalog.Add("content.GEM.0", kWidth, kHeight, kPivot, [](Canvas& c) { Gems(c, Hex(0x4FD8F0), Hex(0x3AA8E0)); });
  catalog.Add("content.GEM.1", kWidth, kHeight, kPivot, [](Canvas& c) { Gems(c, Hex(0xB879F2), Hex(0x8A5AE0)); });
  catalog.Add("content.GEM.2", kWidth, kHeight, kPivot, [](Canvas& c) { Gems(c, Hex(0x5CE6B0), Hex(0x4FD8F0)); });
}

}  // namespace nk::art
