// The tile colours and the two shared lists, which count one entry per call.
#include <gtest/gtest.h>

#include "../../platform/engine/EngineFixture.h"
#include "platform/SpriteRenderer.h"
#include "world/Tile.h"

namespace nk::testing {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Three bare tiles, each with the sprite renderer whose colour the cases read, and no map around
// them.
class TileLists : public ::testing::Test {
 protected:
  TileLists()
      : f_([this](Scene& s) {
          for (Tile*& tile : tiles_) {
            GameObject& o = s.CreateObject("Tile");
            o.AddComponent<SpriteRenderer>();
            tile = &o.AddComponent<Tile>();
          }
        }) {}
  Color ColourOf(int i) const { return tiles_[static_cast<size_t>(i)]->sr->color; }
  Tile& tile(int i) { return *tiles_[static_cast<size_t>(i)]; }

  // Declared before f_, so the array is already initialised when the scene builder given to f_
  // writes the tile pointers into it.
  std::array<Tile*, 3> tiles_{};
  EngineFixture f_;
};

TEST_F(TileLists, TileHighlightedTwiceStaysListedUntilBothAreUndoneButTurnsWhiteAtTheFirst) {
  tile(0).Highlight();
  tile(0).Highlight();
  EXPECT_EQ(Tile::highlightedTiles.size(), 2u);
  // The first undo already paints the tile white although one of its two entries is still listed,
  // so colour and list can disagree.
  tile(0).DisableHighlight();
  EXPECT_EQ(ColourOf(0), Color::White());
  EXPECT_EQ(Tile::highlightedTiles.size(), 1u);
  tile(0).DisableHighlight();
  EXPECT_TRUE(Tile::highlightedTiles.empty());
}

TEST_F(TileLists, DeSelectReturnsToGreenOrWhiteAndDropsOneEntry) {
  tile(0).Highlight();
  tile(0).Select(Color::Red());
  // Selecting tile 1 twice adds two entries, which makes three with tile 0. One DeSelect on each
  // leaves 3 - 2 = 1.
  tile(1).Select(kGrey);
  tile(1).Select(kGrey);
  EXPECT_EQ(ColourOf(0), Color::Red());
  // Tile 0 is still highlighted, so it goes back to green and not to white.
  tile(0).DeSelect();
  EXPECT_EQ(ColourOf(0), Color::Green());
  tile(1).DeSelect();
  EXPECT_EQ(Tile::selectedTiles.size(), 1u);
  tile(2).DeSelect();  // never selected: the list is left alone
  EXPECT_EQ(Tile::selectedTiles.size(), 1u);
}

TEST_F(TileLists, DeSelectAllLeavesEveryTileWhiteAndBothListsEmpty) {
  tile(0).Highlight();
  tile(0).Select(kGrey);
  tile(1).Highlight();
  // The doubled highlight checks that DeSelectAll removes repeated entries too, where a single
  // DisableHighlight would leave one behind.
  tile(1).Highlight();
  tile(2).Select(Color::Red());
  Tile::DeSelectAll();
  EXPECT_TRUE(Tile::selectedTiles.empty());
  EXPECT_TRUE(Tile::highlightedTiles.empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ColourOf(i), Color::White()) << i;
    EXPECT_FALSE(tile(i).isHighlighted) << i;
  }
}

}  // namespace
}  // namespace nk::testing
