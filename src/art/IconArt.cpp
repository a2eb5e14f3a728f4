/*
 * Draws the interface icons on 48x48 canvases and registers them under icon names. The coin,
 * crystal, log and wisp shapes come from the shared motifs, so a change there alters these icons
 * too. The coordinates are absolute and assume kSize, so a new size means redrawing them.
 */
#include "art/IconArt.h"

#include "art/Motifs.h"
#include "art/Style.h"

namespace nk::art {

namespace {

using style::Hex;
constexpr int kSize = 48;

void Wood(Canvas& c) {
  const Color bark = Hex(0x8A5A34);
  motif::Log(c, {22, 34}, 30, 7, bark);
  // Slightly lighter and shorter, which sets the upper log apart from the one beneath it.
  motif::Log(c, {26, 20}, 26, 6.5f, style::Lighten(bark, 0.06f));
  style::Flat(c, Shape::Polygon({{12, 14}, {16, 9}, {18, 14}}, 0.5f), Hex(0x4FB043), 0.8f);
}

void CrystalIcon(Canvas& c) {
  motif::Crystal(c, {16, 43}, 22, 11, -24, Hex(0x3AA8E0));
  motif::Crystal(c, {33, 43}, 20, 10, 22, Hex(0x3AA8E0));
  // The upright crystal is drawn after the two leaning ones so that it covers their inner sides.
  motif::Crystal(c, {24, 44}, 40, 15, 0, Hex(0x4FD8F0));
  style::Sparkle(c, {33, 10}, 5, Hex(0xFFFFFF));
}

void Badge(Canvas& c) {
  const Shape shield = Shape::Polygon({{6, 6}, {42, 6}, {42, 24}, {24, 44}, {6, 24}}, 1.5f);
  style::Body(c, shield, Hex(0x3E5F93), 2.2f);
  // The gold line repeats the shield's outline about 4 pixels further in; change both polygons
  // together to keep the border even.
  c.Stroke(Shape::Polygon({{10, 10}, {38, 10}, {38, 23}, {24, 38}, {10, 23}}, 0.5f), Hex(0xF2C14E), 1.6f);
  motif::Coin(c, {24, 21}, 10);
}

// The rewarded-advertisement offer: a little screen with a play mark and a spark of reward.
void AdOffer(Canvas& c) {
  style::Body(c, Shape::Rect(5, 9, 43, 37, 6), Hex(0x2E3F66), 2.2f);
  c.Stroke(Shape::Rect(8, 12, 40, 34, 4), Hex(0xF2C14E), 1.4f);
  style::Flat(c, Shape::Polygon({{19, 16}, {19, 30}, {31, 23}}, 0.8f), Hex(0xFFFFFF), 0.6f);
  // The stand starts at y = 38, just below the screen's lower edge at 37.
  style::Flat(c, Shape::Rect(17, 38, 31, 43, 1.5f), Hex(0x2E3F66), 1.2f);
  style::Sparkle(c, {40, 9}, 6, Hex(0xFFE27A));
}

}  // namespace

void AddIconSprites(SpriteCatalog& catalog) {
  catalog.Add("icon.wood", kSize, kSize, {0.5f, 0.5f}, Wood);
  catalog.Add("icon.crystal", kSize, kSize, {0.5f, 0.5f}, CrystalIcon);
  // Wisp and Coin also need a position and a size, so lambdas supply them; (24, 24) is the canvas
  // centre.
  catalog.Add("icon.essence", kSize, kSize, {0.5f, 0.5f}, [](Canvas& c) { motif::Wisp(c, {24, 25}, 22); });
  catalog.Add("icon.token", kSize, kSize, {0.5f, 0.5f}, [](Canvas& c) { motif::Coin(c, {24, 24}, 20); });
  catalog.Add("icon.token.badge", kSize, kSize, {0.5f, 0.5f}, Badge);
  catalog.Add("icon.ad", kSize, kSize, {0.5f, 0.5f}, AdOffer);
}

}  // namespace nk::art
