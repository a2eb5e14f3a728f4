/*
 * Registers four variants of seven ground tiles and paints each one when the catalog calls back. A
 * tile's painter lays down a flat base, then scatters details at points drawn from a generator
 * built from that tile's own name. The variant number decides how many details there are and which
 * extras appear. All painters draw from the generator as they go, so adding or moving a draw
 * shifts the placement of everything after it in that tile. The ice mountain and the water plants
 * first paint another tile as their ground.
 */
#include "art/TerrainArt.h"

#include <cmath>
#include <string>

#include "art/ArtRandom.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr float kTile = 64.0f;
constexpr float kInset = 7.0f;  // details stay this far from the edge

void Base(Canvas& c, Color color) { c.Fill(Shape::Rect(0, 0, kTile, kTile), color); }

// Gives a point between 7 and 57 on both axes. Only the point is bounded, so a detail drawn round
// it stays on the tile if it reaches less than 7 pixels.
Vec2 Spot(ArtRandom& rnd) { return {rnd.Range(kInset, kTile - kInset), rnd.Range(kInset, kTile - kInset)}; }

void GrassTuft(Canvas& c, Vec2 p, Color blade) {
  c.Fill(Shape::Capsule(p, {p.x - 3.0f, p.y - 5.0f}, 1.2f, 0.5f), blade);
  c.Fill(Shape::Capsule(p, {p.x + 0.5f, p.y - 6.5f}, 1.2f, 0.5f), blade);
  c.Fill(Shape::Capsule(p, {p.x + 3.5f, p.y - 4.5f}, 1.2f, 0.5f), blade);
}

void Grass(Canvas& c, int variant, ArtRandom& rnd) {
  const Color base = Hex(0x74C454);
  Base(c, base);
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = Spot(rnd);
    c.Fill(Shape::Ellipse(p, {rnd.Range(4, 6.5f), rnd.Range(2.5f, 4)}), Hex(0x8BD466, 0.55f));
  }
  // Variants 0 to 3 get 4, 5, 6 and 7 tufts.
  for (int i = 0; i < 4 + variant; ++i) GrassTuft(c, Spot(rnd), Hex(0x4E9E3A));
  if (variant == 1 || variant == 3) {
    const Color petals = variant == 1 ? Hex(0xFFF6D8) : Hex(0xFFD24A);
    for (int i = 0; i < 3; ++i) {
      const Vec2 p = Spot(rnd);
      // Four petals sit a quarter turn apart around the spot, and the centre is painted last to
      // cover where they meet.
      for (int k = 0; k < 4; ++k) c.Fill(Shape::Circle(p + math::Rotate({0, -1.8f}, 90.0f * k), 1.5f), petals);
      c.Fill(Shape::Circle(p, 1.1f), Hex(0xF28C28));
    }
  }
  if (variant == 2) {
    for (int i = 0; i < 3; ++i) style::Flat(c, Shape::Ellipse(Spot(rnd), {2.2f, 1.6f}), Hex(0xB9C2B0), 0.8f);
  }
}

// A random walk of four joined segments. The heading is carried over and turns by at most 50
// degrees a step, which makes the line wander instead of doubling back at once.
void Crack(Canvas& c, ArtRandom& rnd, Color color, float width) {
  Vec2 p = Spot(rnd);
  float heading = rnd.Range(0, 360);
  for (int i = 0; i < 4; ++i) {
    heading += rnd.Range(-50, 50);
    Vec2 q = p + math::Rotate({rnd.Range(5, 9), 0}, heading);
    // Clamping the end point holds the crack inside the inset, so a step that heads outwards is
    // bent along the border or shortened.
    q = {math::Clamp(q.x, kInset, kTile - kInset), math::Clamp(q.y, kInset, kTile - kInset)};
    c.Fill(Shape::Capsule(p, q, width, width * 0.6f), color);
    p = q;
  }
}

void Ice(Canvas& c, int variant, ArtRandom& rnd) {
  Base(c, Hex(0xCFEAF6));
  for (int i = 0; i < 2; ++i) {
    const Vec2 p = Spot(rnd);
    c.Fill(Shape::Ellipse(p, {rnd.Range(6, 9), rnd.Range(3, 5)}), Hex(0xE6F6FC, 0.8f));
  }
  // The remainder wraps, so variants 0 to 3 get 1, 2, 3 and 1 cracks.
  for (int i = 0; i < 1 + variant % 3; ++i) Crack(c, rnd, Hex(0x9CC9E0), 0.8f);
  for (int i = 0; i < 2; ++i) style::Sparkle(c, Spot(rnd), rnd.Range(2.5f, 4), Hex(0xFFFFFF, 0.9f));
}

void IceMountain(Canvas& c, int variant, ArtRandom& rnd) {
  // The ground is plain ice with a fixed variant of 0, so it has a single crack. After this call
  // nothing draws from the generator, and the mountain's shape depends on the variant alone.
  Ice(c, 0, rnd);
  // Variants 0 to 3 lean by -4, -1, 2 and 5, which puts the peak at x 28, 31, 34 and 37. Odd
  // variants also have their peak 4 pixels lower.
  const float lean = static_cast<float>(variant) * 3.0f - 4.0f;
  const float peakX = 32 + lean, peakY = 6 + static_cast<float>(variant % 2) * 4;
  style::Shadow(c, {34, 54}, {27, 7});
  const Color rock = Hex(0x7D8FA8);
  style::Body(c, Shape::Polygon({{5, 55}, {peakX - 10, peakY + 16}, {peakX, peakY}, {peakX + 12, peakY + 20}, {59, 55}}, 1.5f), rock);
  // A second, lower summit makes each mountain tile read as a range rather than a cone.
  const float sx = variant % 2 ? 14.0f : 48.0f;
  style::Body(c, Shape::Polygon({{sx - 12, 56}, {sx, 26}, {sx + 12, 56}}, 1.5f), style::Darken(rock, 0.08f));
  // The shaded side is a translucent tint, so it has to follow the rock bodies. The snow caps come
  // after it and stay bright.
  c.Fill(Shape::Polygon({{peakX, peakY + 2}, {peakX + 9, peakY + 40}, {peakX + 16, 54}, {peakX + 2, 54}}),
         Hex(0x5E6E86, 0.55f));
  style::Flat(c,
              Shape::Polygon({{peakX - 7.5f, peakY + 12}, {peakX, peakY + 0.5f}, {peakX + 8.5f, peakY + 14},
                              {peakX + 4, peakY + 12}, {peakX + 1, peakY + 16}, {peakX - 3, peakY + 11}},
                             1.0f),
              Hex(0xF7FBFF), 1.2f);
  style::Flat(c, Shape::Polygon({{sx - 4.5f, 35}, {sx, 27}, {sx + 4.5f, 35}, {sx, 33}}, 0.6f), Hex(0xF7FBFF), 1.0f);
  style::Sparkle(c, {peakX - 2, peakY + 6}, 3.0f, Hex(0xFFFFFF));
}

void Dry(Canvas& c, int variant, ArtRandom& rnd) {
  Base(c, Hex(0xE7C47F));
  for (int i = 0; i < 3; ++i) {
    const Vec2 p = Spot(rnd);
    c.Fill(Shape::Capsule({p.x - 6, p.y}, {p.x + 6, p.y - 1}, 0.9f), Hex(0xCFA764, 0.8f));
    // A paler line just above each dark one gives the ripple in the sand a lit crest.
    c.Fill(Shape::Capsule({p.x - 5, p.y - 1.6f}, {p.x + 5, p.y - 2.6f}, 0.7f), Hex(0xF4DCA4, 0.8f));
  }
  for (int i = 0; i < 2 + variant; ++i) {
    style::Flat(c, Shape::Ellipse(Spot(rnd), {rnd.Range(1.5f, 3), rnd.Range(1.2f, 2)}), Hex(0xBE9A66), 0.8f);
  }
  if (variant == 3) {
    const Vec2 p = Spot(rnd);
    style::Body(c, Shape::Capsule({p.x, p.y + 4}, {p.x, p.y - 6}, 2.8f), Hex(0x6FA55A), 1.2f);
    style::Body(c, Shape::Capsule({p.x + 2, p.y}, {p.x + 5.5f, p.y - 4}, 1.6f), Hex(0x6FA55A), 1.0f);
  }
}

void Dry2(Canvas& c, int variant, ArtRandom& rnd) {
  Base(c, Hex(0xC98F58));
  for (int i = 0; i < 2; ++i) c.Fill(Shape::Ellipse(Spot(rnd), {rnd.Range(5, 8), rnd.Range(3, 5)}), Hex(0xD6A06A, 0.6f));
  for (int i = 0; i < 2 + variant % 2; ++i) Crack(c, rnd, Hex(0x9A6338), 1.0f);
  if (variant >= 2) {
    for (int i = 0; i < 2; ++i) GrassTuft(c, Spot(rnd), Hex(0xA8944A));
  }
}

void Ripple(Canvas& c, Vec2 p, float w, Color color) {
  c.Fill(Shape::Capsule({p.x - w, p.y}, {p.x, p.y - 1.5f}, 0.9f), color);
  c.Fill(Shape::Capsule({p.x, p.y - 1.5f}, {p.x + w, p.y}, 0.9f), color);
}

void Water(Canvas& c, int variant, ArtRandom& rnd) {
  // LilyPad paints its notch in this same blue, so the two colours must change together.
  Base(c, Hex(0x3E9EDB));
  for (int i = 0; i < 2; ++i) c.Fill(Shape::Ellipse(Spot(rnd), {rnd.Range(7, 10), rnd.Range(3, 5)}), Hex(0x5BB4E8, 0.5f));
  for (int i = 0; i < 3 + variant % 2; ++i) Ripple(c, Spot(rnd), rnd.Range(3, 5), Hex(0xA9DDF7, 0.85f));
  if (variant == 2) style::Sparkle(c, Spot(rnd), 3.0f, Hex(0xFFFFFF, 0.8f));
}

void LilyPad(Canvas& c, Vec2 p, float r, float notch, bool flower) {
  const Color leaf = Hex(0x4DAE4F);
  style::Body(c, Shape::Circle(p, r), leaf, 1.4f);
  // The notch is a wedge 44 degrees wide laid over the leaf. It reaches 1.2 times the radius so
  // that it cuts through the rim as well: a pad of radius 8 gets sides of 9.6, and the wedge's far
  // edge still lies about 8.9 from the centre.
  const Vec2 dir = math::Rotate({r * 1.2f, 0}, notch);
  c.Fill(Shape::Polygon({p, p + math::Rotate(dir, -22), p + math::Rotate(dir, 22)}), Hex(0x3E9EDB));
  c.Fill(Shape::Capsule(p, p + math::Rotate(dir, 180) * 0.6f, 0.5f), style::Darken(leaf, 0.2f));
  if (flower) {
    for (int k = 0; k < 5; ++k) c.Fill(Shape::Ellipse(p + math::Rotate({0, -2.6f}, 72.0f * k), {1.8f, 1.8f}), Hex(0xF6A7C9));
    c.Fill(Shape::Circle(p, 1.4f), Hex(0xFFE066));
  }
}

void WaterPlant(Canvas& c, int variant, ArtRandom& rnd) {
  // The variant is passed on, so the water keeps its own ripple count, and variant 2 its sparkle,
  // beneath the plants.
  Water(c, variant, rnd);
  LilyPad(c, {22, 24}, 8.0f, rnd.Range(0, 360), variant % 2 == 0);
  LilyPad(c, {42, 40}, 6.0f, rnd.Range(0, 360), variant == 3);
  // The third pad moves right with the variant, to x 24, 28 and 32. At 32 its centre is about 11.7
  // from the second pad's, more than their radii of 4.5 and 6 together.
  if (variant >= 1) LilyPad(c, {20 + variant * 4.0f, 46}, 4.5f, rnd.Range(0, 360), false);
  if (variant == 2 || variant == 3) {
    for (int k = 0; k < 3; ++k) {
      // Stems rise from x 46, 49 and 52 and fan out to 44, 49 and 54. The brown head below goes on
      // the middle one.
      const Vec2 b{46.0f + k * 3.0f, 22.0f};
      style::Flat(c, Shape::Capsule(b, {b.x + (k - 1) * 2.0f, b.y - 12}, 1.1f, 0.6f), Hex(0x5C9A3A), 0.6f);
    }
    style::Flat(c, Shape::Capsule({49, 12}, {49, 8}, 1.8f), Hex(0x8A5A35), 0.6f);
  }
}

struct TerrainKind {
  const char* name;
  void (*draw)(Canvas&, int, ArtRandom&);
};

}  // namespace

void AddTerrainSprites(SpriteCatalog& catalog) {
  static constexpr TerrainKind kKinds[] = {{"GRASS", Grass}, {"ICE", Ice},   {"ICE_MOUNTAIN", IceMountain}, {"DRY", Dry},
                                           {"DRY2", Dry2},   {"WATER", Water}, {"WATER_PLANT", WaterPlant}};
  for (const TerrainKind& kind : kKinds) {
    const std::string prefix = std::string("terrain.") + kind.name;
    // Both captures are copies, so the callback does not depend on the loop's variables still
    // existing when it runs. The seed text joins prefix and number directly, as in terrain.GRASS2.
    catalog.AddFrames(prefix, kTerrainVariants, 64, 64, {0.5f, 0.5f}, [kind, prefix](Canvas& c, int variant) {
      ArtRandom rnd(prefix + std::to_string(variant));
      kind.draw(c, variant, rnd);
    });
  }
}

}  // namespace nk::art
