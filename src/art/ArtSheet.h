#pragma once
// The review sheet: every sprite of the atlas on a labelled grid, one line per family group
// (all seven levels of a building side by side, every frame of a walk in order). The PNG also
// carries the full id list in a tEXt chunk under the keyword "Sprites", one id a line.
#include <string>

#include "art/Image.h"
#include "art/SpriteAtlas.h"

namespace nk::art {

class ArtSheet {
 public:
  static constexpr int kWidth = 2400;
  static constexpr const char* kSpritesKeyword = "Sprites";

  static Image Compose(const SpriteAtlas& atlas);
  static bool Write(const std::string& path, const SpriteAtlas& atlas);

 private:
  struct Cursor {
    int x = 0, y = 0, lineHeight = 0;
  };
  static int CellWidth(const SpriteInfo& sprite);
  static int CellHeight(const SpriteInfo& sprite);
  static void NewLine(Cursor& cursor);
  static void DrawCell(Image& sheet, const SpriteAtlas& atlas, const SpriteInfo& sprite, int x, int y);
  static int Layout(const SpriteAtlas& atlas, Image* sheet);
};

// What `nightkeep --art-sheet FILE.png` runs: builds the atlas and writes its sheet.
bool WriteArtSheet(const std::string& path);

}  // namespace nk::art
