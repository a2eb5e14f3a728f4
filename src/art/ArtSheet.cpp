/*
 * Lays the atlas out in rows of labelled cards under a heading for each family, and writes the
 * picture as a PNG. One layout walk serves twice: first without an image to learn the height, then
 * with one to draw. A cursor holds the next free spot and the tallest cell of the current row.
 * Sprites are taken in atlas order, so a family or group split up there is split on the sheet too.
 */
#include "art/ArtSheet.h"

#include <algorithm>
#include <string_view>

#include "art/BitmapFont.h"
#include "art/PngWriter.h"

namespace nk::art {

namespace {

constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kLabelGap = 4;
constexpr int kHeaderScale = 2;
constexpr std::uint8_t kBackground[4] = {36, 40, 52, 255};
constexpr std::uint8_t kCard[4] = {70, 78, 98, 255};
constexpr std::uint8_t kLabel[4] = {222, 226, 236, 255};
constexpr std::uint8_t kHeader[4] = {255, 214, 120, 255};

std::string_view Family(std::string_view id) { return id.substr(0, id.find('.')); }

// Frames and levels of one thing share a group: the id without its trailing number. Single
// sprites of a family group together.
std::string_view Group(std::string_view id) {
  // "building.CASTLE.3" gives "building.CASTLE". Without a dot, rfind returns npos and dot + 1
  // wraps to 0, so the whole id is tested.
  const std::size_t dot = id.rfind('.');
  const std::string_view last = id.substr(dot + 1);
  const bool numbered = !last.empty() && std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; });
  return numbered ? id.substr(0, dot) : Family(id);
}

}  // namespace

int ArtSheet::CellWidth(const SpriteInfo& sprite) {
  // The 8 leaves 4 pixels of card on each side; a label wider than its sprite widens the card.
  return std::max(sprite.rect.w, BitmapFont::Width(sprite.id)) + 8;
}

int ArtSheet::CellHeight(const SpriteInfo& sprite) {
  return sprite.rect.h + 8 + kLabelGap + BitmapFont::kGlyphHeight;
}

void ArtSheet::NewLine(Cursor& cursor) {
  // At the left margin the row is still empty, so breaking again would only add a blank gap.
  if (cursor.x == kMargin) return;
  cursor.x = kMargin;
  cursor.y += cursor.lineHeight + kGap;
  cursor.lineHeight = 0;
}

void ArtSheet::DrawCell(Image& sheet, const SpriteAtlas& atlas, const SpriteInfo& sprite, int x, int y) {
  const int w = CellWidth(sprite);
  sheet.FillRect(x, y, w, sprite.rect.h + 8, kCard);
  sheet.Composite(atlas.Crop(sprite), x + (w - sprite.rect.w) / 2, y + 4);
  BitmapFont::Draw(sheet, x + (w - BitmapFont::Width(sprite.id)) / 2, y + sprite.rect.h + 8 + kLabelGap, sprite.id,
                   kLabel);
}

// Walks the sheet's layout; draws into `sheet` when given one. Returns the height used.
int ArtSheet::Layout(const SpriteAtlas& atlas, Image* sheet) {
  Cursor cursor{kMargin, kMargin, 0};
  std::string_view family, group;
  for (const SpriteInfo& sprite : atlas.Sprites()) {
    if (Family(sprite.id) != family) {
      NewLine(cursor);
      family = Family(sprite.id);
      if (sheet) BitmapFont::Draw(*sheet, cursor.x, cursor.y, family, kHeader, kHeaderScale);
      // Outside the drawing test, because the measuring pass must move down by the same 24 pixels.
      cursor.y += BitmapFont::kGlyphHeight * kHeaderScale + kGap;
    }
    const int w = CellWidth(sprite), h = CellHeight(sprite);
    // A group keeps to one line when it can, so levels and frames read left to right.
    if (Group(sprite.id) != group) {
      group = Group(sprite.id);
      // Measures the whole group before placing its first cell. Seven cells 136 wide take 7 * 146
      // = 1022 pixels, so they stay on this row up to x = 1362.
      int groupWidth = 0;
      for (const SpriteInfo& s : atlas.Sprites()) {
        if (Group(s.id) == group) groupWidth += CellWidth(s) + kGap;
      }
      if (cursor.x + groupWidth > kWidth - kMargin) NewLine(cursor);
    }
    // A group wider than the sheet wraps here, cell by cell.
    if (cursor.x + w > kWidth - kMargin) NewLine(cursor);
    if (sheet) DrawCell(*sheet, atlas, sprite, cursor.x, cursor.y);
    cursor.x += w + kGap;
    cursor.lineHeight = std::max(cursor.lineHeight, h);
  }
  return cursor.y + cursor.lineHeight + kMargin;
}

Image ArtSheet::Compose(const SpriteAtlas& atlas) {
  // Both passes must move the cursor alike, or the drawing would not fit the measured height.
  Image sheet(kWidth, Layout(atlas, nullptr));
  sheet.FillRect(0, 0, sheet.Width(), sheet.Height(), kBackground);
  Layout(atlas, &sheet);
  return sheet;
}

bool ArtSheet::Write(const std::string& path, const SpriteAtlas& atlas) {
  std::string ids;
  for (const SpriteInfo& sprite : atlas.Sprites()) ids += sprite.id + "\n";
  return PngWriter::Write(path, Compose(atlas), true, {{kSpritesKeyword, ids}});
}

bool WriteArtSheet(const std::string& path) { return ArtSheet::Write(path, SpriteAtlas::Build()); }

}  // namespace nk::art
