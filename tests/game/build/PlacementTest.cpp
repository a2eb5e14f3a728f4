// Build mode and the build bar on the four real stages: what may stand where, what it costs, and
// the refusals with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StageFixture.h"
#include "core/MessageHandler.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace nk::testing {
namespace {

// Reading the messages also clears them, so a bare call serves to drop those left by earlier
// steps.
std::vector<std::string> Messages() {
  std::vector<std::string> texts;
  for (const ShownMessage& m : MessageHandler::_instance->TakeShown()) texts.push_back(m.text);
  return texts;
}

std::set<std::pair<int, int>> Cells(const Building& b) {
  std::set<std::pair<int, int>> cells;
  for (const Ref<Tile>& t : b.tilesOccupied) {
    const Vec2 p = t->transform().position();
    cells.insert({static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))});
  }
  return cells;
}

class StagePlacement : public ::testing::TestWithParam<int> {};

TEST_P(StagePlacement, CastleMillAndMineStandOnTheirTilesAndRaiseTheirPrices) {
  StageFixture f(GetParam());
  const auto spots = f.spots();
  f.Build(BuildingType::CASTLE, spots.castle);
  ASSERT_TRUE(f.game().isCastlePlaced);
  f.Frames(1);
  // Read after the castle is up, so its cost does not enter the sums below.
  const int wood = f.ledger().woods;
  const int crystal = f.ledger().crystals;
  f.WalkTo(spots.mill);
  f.Build(BuildingType::LUMBER, spots.mill);
  f.WalkTo(spots.mine);
  f.Build(BuildingType::CRYSTAL_MINE, spots.mine);
  ASSERT_EQ(f.game().allPlacedBuildings.size(), 3u);
  // Exactly the cells of each kind's footprint around its spot.
  EXPECT_EQ(Cells(*f.placed(0)), MapSpots::Covered(BuildingType::CASTLE, spots.castle));
  EXPECT_EQ(Cells(*f.placed(1)), MapSpots::Covered(BuildingType::LUMBER, spots.mill));
  EXPECT_EQ(Cells(*f.placed(2)), MapSpots::Covered(BuildingType::CRYSTAL_MINE, spots.mine));
  for (const Ref<Tile>& t : f.placed(1)->tilesOccupied) EXPECT_EQ(t->spec, TileSpecific::BUILDING);
  // Paid at the price of the moment (50/20 and 20/50), each price then raised by 12 %.
  EXPECT_EQ(f.ledger().woods, wood - 70);
  // The mill takes 20 crystal and the mine 50, 70 together; wood is the same the other way round.
  EXPECT_EQ(f.ledger().crystals, crystal - 70);
  // 50 raised by 12 % is 56.
  EXPECT_EQ(f.button(BuildingType::LUMBER).woodPrice, 56);
  EXPECT_EQ(f.button(BuildingType::CRYSTAL_MINE).crystalPrice, 56);
  // Both lists are static and shared by all tiles, so anything left in them would carry into the
  // next build.
  EXPECT_TRUE(Tile::selectedTiles.empty());
  EXPECT_TRUE(Tile::highlightedTiles.empty());
}

TEST_P(StagePlacement, MillAwayFromTreesIsRefusedSilently) {
  StageFixture f(GetParam());
  const auto spots = f.spots();
  f.Build(BuildingType::CASTLE, spots.castle);
  // Clears the castle's messages; without this the check for silence below could fail on one of
  // them.
  Messages();
  // The bare spot is open ground that neither trees nor gems light up, so the missing trees are
  // what refuses the mill.
  f.Build(BuildingType::LUMBER, spots.bare);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(f.button(BuildingType::LUMBER).woodPrice, 50);
}

// Runs both tests above once for each stage number, eight runs in all.
INSTANTIATE_TEST_SUITE_P(AllStages, StagePlacement, ::testing::Values(1, 2, 3, 4));

TEST(BuildBar, RefusesShortFundsWoodFirstAndNightAfterFunds) {
  StageFixture f(1);
  f.Build(BuildingType::CASTLE, f.spots().castle);
  f.Frames(1);
  Messages();
  struct Case {
    int wood, crystal;
    const char* message;
  };
  // Against the ballista's 100 wood and 60 crystal.
  // Consecutive cases differ: the toast ignores the text it is already showing.
  for (const Case& c : {Case{99, 500, "Not Enough Woods"}, Case{100, 59, "Not Enough Crystals"},
                        Case{10, 10, "Not Enough Woods"}}) {
    // The first two cases miss by a single unit: 99 of 100 wood, then exactly enough wood with 59
    // of 60 crystal. In the third both fall short, and wood must be the one named.
    f.ledger().woods = c.wood;
    f.ledger().crystals = c.crystal;
    // The click itself succeeds even when the build is refused: the button stays pressable and
    // answers with a message.
    EXPECT_TRUE(f.Click("build.BALLISTA_TOWER"));
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_FALSE(BuildingManager::Instance->BuildMode());
  }
  // 100 of each covers the price of 100 and 60, so night is the only reason left to refuse.
  f.ledger().woods = f.ledger().crystals = 100;
  DayNightManager::_instance->isNight = true;
  f.Click("build.BALLISTA_TOWER");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot build during the night"});
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
}

TEST(BuildMode, SecondCastleIsRemovedWithItsMessage) {
  StageFixture f(1);
  f.Build(BuildingType::CASTLE, f.spots().castle);
  Messages();
  // The castle button is hidden once the castle stands; build mode itself still refuses.
  BuildingManager::Instance->Build(*f.button(BuildingType::CASTLE).buildingTemplate);
  // The tap lands on open ground, so the refusal comes from the castle already standing and not
  // from the spot.
  f.Tap(f.spots().bare);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Castle is already built"});
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
}

TEST(BuildMode, DragOutOfTheButtonFollowsThePointerAndPlacesOnRelease) {
  StageFixture f(1);
  UiControl* button = UiControl::Find(f.scene(), "build.CASTLE");
  const Vec2 target = f.spots().castle;
  Input::PointerMove(0, button->ScreenCentre());
  Input::PointerDown(0, button->ScreenCentre());
  f.Frames(1);
  // Pressing alone does not start build mode; it begins once the held pointer has left the button.
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
  // The pointer goes first to a point three cells off and only then to the target, so the building
  // must follow a move made during build mode and not just appear where the drag left the button.
  Input::PointerMove(0, f.ScreenOf(target + Vec2{3.0f, 0.0f}));
  f.Frames(1);
  ASSERT_TRUE(BuildingManager::Instance->BuildMode());
  Input::PointerMove(0, f.ScreenOf(target));
  f.Frames(1);
  Building* moving = BuildingManager::Instance->currentBuilding.Get();
  ASSERT_NE(moving, nullptr);
  // For a target at (1.5, 2.5) the building stands at (1, 2), while its nine tiles still surround
  // the target evenly.
  EXPECT_EQ(moving->transform().position(), (target - Vec2{0.5f, 0.5f}));  // the centre cell's corner
  EXPECT_EQ(moving->tilesOccupied.size(), 9u);
  EXPECT_EQ(Tile::selectedTiles.size(), 9u);
  // No further press is made: letting go over a valid spot is what places the building.
  Input::PointerUp(0, f.ScreenOf(target));
  f.Frames(1);
  EXPECT_TRUE(f.game().isCastlePlaced);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 1u);
}

TEST(BuildMode, WithAMouseTheBuildingFollowsTheHoverWithItsTilesBeforeAnyPress) {
  StageFixture f(1);
  f.Click("build.CASTLE");
  ASSERT_TRUE(Input::mousePresent());
  const Vec2 castle = f.spots().castle;
  Input::PointerMove(0, f.ScreenOf(castle));
  f.Frames(1);
  Building* moving = BuildingManager::Instance->currentBuilding.Get();
  ASSERT_NE(moving, nullptr);
  EXPECT_EQ(moving->transform().position(), (castle - Vec2{0.5f, 0.5f}));
  EXPECT_EQ(Tile::selectedTiles.size(), 9u);
  EXPECT_TRUE(moving->IsAvailableToBuild());
  // The building must follow onto ground where it cannot stand. Its position is again the cell's
  // corner, (7, 4) for (7.5, 4.5).
  Input::PointerMove(0, f.ScreenOf({7.5f, 4.5f}));  // water
  f.Frames(1);
  EXPECT_EQ(moving->transform().position(), (Vec2{7.0f, 4.0f}));
  EXPECT_FALSE(moving->IsAvailableToBuild());
  // Hovering over a blocked spot only makes the building unavailable. Without a press, build mode
  // goes on and nothing is placed.
  EXPECT_TRUE(BuildingManager::Instance->BuildMode());
  EXPECT_TRUE(f.game().allPlacedBuildings.empty());
}

TEST(BuildMode, PressOnABlockedSpotCancelsAndEnteringAButtonCancels) {
  StageFixture f(1);
  f.Click("build.CASTLE");
  ASSERT_TRUE(BuildingManager::Instance->BuildMode());
  f.Tap({7.5f, 2.5f});  // water, clear of the HUD's token badge
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
  EXPECT_TRUE(f.game().allPlacedBuildings.empty());
  f.Click("build.CASTLE");
  ASSERT_TRUE(BuildingManager::Instance->BuildMode());
  // Takes the pointer out over the map first, so that the next move enters the button from
  // outside, which is what cancels.
  Input::PointerMove(0, f.ScreenOf({20.0f, 20.0f}));
  f.Frames(1);
  Input::PointerMove(0, UiControl::Find(f.scene(), "build.CASTLE")->ScreenCentre());
  f.Frames(1);
  EXPECT_FALSE(BuildingManager::Instance->BuildMode());
  // The selection is checked only after one more frame, not in the frame that cancels.
  f.Frames(1);
  EXPECT_TRUE(Tile::selectedTiles.empty());
}

TEST(BuildMode, MillHighlightsTreeTilesAndTheirNeighboursAndHidesThemAgain) {
  StageFixture f(1);
  f.Build(BuildingType::CASTLE, f.spots().castle);
  f.Frames(1);
  f.Click("build.LUMBER");
  const GameManager& game = f.game();
  size_t expected = 0;
  // Each tree tile counts itself and all its neighbours, with no allowance for overlap: a tile
  // beside two trees is counted twice, and the highlighted list must hold it twice as well.
  for (const Ref<Tile>& t : game.treeTiles) expected += 1 + t->neighbours.size();
  EXPECT_EQ(Tile::highlightedTiles.size(), expected);
  EXPECT_EQ(game.treeTiles.front()->sr->color, Color::Green());
  // Cancelling has to undo the colouring too, not just empty the list, so the tile's colour is
  // checked along with it.
  BuildingManager::Instance->CancelBuild();
  EXPECT_TRUE(Tile::highlightedTiles.empty());
  EXPECT_EQ(game.treeTiles.front()->sr->color, Color::White());
}

}  // namespace
}  // namespace nk::testing
