#include "art/StageCardArt.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "art/Style.h"

namespace nk::art {

namespace {

constexpr float kTileScale = 0.5f;  // 64-pixel tiles drawn at 32 pixels
constexpr float kCell = 64.0f * kTileScale;
constexpr int kColumns = 9;
constexpr int kRows = 6;  // the last row is cut by the picture's bottom edge
constexpr float kContentRise = 24.0f;  // content sprites hold this much crown above the tile

// One picture: the ground and what stands on it, row by row from the top, one letter a cell.
// Ground: G grass, I ice, M ice mountain, D dry, d dry (second kind), W water, P water plant.
// Content: T tree, S stone, E gem, C the castle's lower-left cell, '.' nothing.
struct CardLayout {
  std::array<std::string_view, kRows> ground;
  std::array<std::string_view, kRows> content;
};

constexpr std::array<CardLayout, 4> kLayouts = {{
    // Plains: meadows with a river winding through and woods on the rise.
    {{"GGGGGGWWG", "GGGGGWWGG", "GGGGGWGGG", "GGGGWWGGG", "GGGWWGGGG", "GGWWGGGGG"},
     {"TT.....T.", "T.......T", ".C.......", ".........", "T....SE.T", ".T......."}},
    // Desert: cracked ground, an oasis pool and gems in the rocks.
    {{"ddDDDDDdd", "dDDDDWWDd", "DDDDDWPDD", "DDdDDDDDD", "dDDDDDDdd", "DDDdDDDDD"},
     {"E......T.", ".........", ".C.......", "......SE.", "..S......", "........E"}},
    // Island: a green shore ringed by deep water.
    {{"WWWWWWWWW", "WWGGGGGGW", "WGGGGGGGP", "WGGGGGGGW", "WWGGGGGWW", "WWWWGGWWW"},
     {".........", "..T....T.", "...C.....", ".E.....S.", ".........", "........."}},
    // Village: ice fields under frozen peaks.
    {{"MMMIIIMMM", "IIIIIIIIM", "IIIIIIIII", "IIIIIIIII", "IIIIIIIII", "IIIIIIIII"},
     {".........", "......E..", "..C......", "T.......S", "......T..", ".T......."}},
}};

const char* GroundName(char letter) {
  switch (letter) {
    case 'I': return "ICE";
    case 'M': return "ICE_MOUNTAIN";
    case 'D': return "DRY";
    case 'd': return "DRY2";
    case 'W': return "WATER";
    case 'P': return "WATER_PLANT";
    default: return "GRASS";
  }
}

const char* ContentName(char letter) {
  switch (letter) {
    case 'T': return "TREE";
    case 'S': return "STONE";
    case 'E': return "GEM";
    default: return nullptr;
  }
}

// The sprite drawings a picture is made of, copied out of the catalog while it is being filled
// (the catalog itself is moved once complete, so the paintings must not point into it).
struct Pieces {
  std::map<std::string, std::function<void(Canvas&)>, std::less<>> draws;
  float castleWidth = 1.0f;
  float castleHeight = 1.0f;

  void Draw(Canvas& c, const std::string& id) const {
    if (const auto found = draws.find(id); found != draws.end()) found->second(c);
  }
};

constexpr const char* kCastleSprite = "building.CASTLE.2";

std::shared_ptr<const Pieces> CopyPieces(const SpriteCatalog& catalog) {
  auto pieces = std::make_shared<Pieces>();
  for (const SpriteDef& def : catalog.Defs()) {
    if (def.id.starts_with("terrain.") || def.id.starts_with("content.") || def.id == kCastleSprite) {
      pieces->draws.emplace(def.id, def.draw);
    }
    if (def.id == kCastleSprite) {
      pieces->castleWidth = static_cast<float>(def.width);
      pieces->castleHeight = static_cast<float>(def.height);
    }
  }
  return pieces;
}

// A variant that changes from cell to cell without a visible pattern.
int VariantAt(int column, int row) { return (column * 7 + row * 13 + column * row) % 4; }

void PaintCard(Canvas& c, const CardLayout& layout, const Pieces& pieces) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      c.SetTransform({static_cast<float>(column) * kCell, static_cast<float>(row) * kCell}, kTileScale);
      pieces.Draw(c, std::string("terrain.") + GroundName(layout.ground[row][column]) + "." +
                         std::to_string(VariantAt(column, row)));
    }
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const char letter = layout.content[row][column];
      const Vec2 cell{static_cast<float>(column) * kCell, static_cast<float>(row) * kCell};
      if (letter == 'C') {
        // The castle covers three cells across, standing on the row below its letter.
        const float scale = 3.0f * kCell / pieces.castleWidth;
        c.SetTransform({cell.x, cell.y + 2.0f * kCell - pieces.castleHeight * scale}, scale);
        pieces.Draw(c, kCastleSprite);
        continue;
      }
      const char* name = ContentName(letter);
      if (name == nullptr) continue;
      c.SetTransform({cell.x, cell.y - kContentRise * kTileScale}, kTileScale);
      pieces.Draw(c, std::string("content.") + name + "." + std::to_string(VariantAt(row, column)));
    }
  }
  c.SetTransform({0.0f, 0.0f}, 1.0f);
  // A soft vignette frames the view like a window onto the map.
  c.Fill(Shape::Rect(0, 0, kCardPictureWidth, kCardPictureHeight),
         Paint::Radial({kCardPictureWidth * 0.5f, kCardPictureHeight * 0.5f}, kCardPictureWidth * 0.62f,
                       style::Hex(0x000000, 0.0f), style::Hex(0x10101C, 0.45f)));
}

}  // namespace

void AddStageCardSprites(SpriteCatalog& catalog) {
  const std::shared_ptr<const Pieces> pieces = CopyPieces(catalog);
  for (size_t i = 0; i < kLayouts.size(); ++i) {
    const CardLayout layout = kLayouts[i];
    catalog.Add("menu.card." + std::to_string(i + 1), kCardPictureWidth, kCardPictureHeight, {0.5f, 0.5f},
                [layout, pieces](Canvas& c) { PaintCard(c, layout, *pieces); });
  }
}

}  // namespace nk::art
