#include <gtest/gtest.h>

#include "ads/SimulatedAdService.h"
#include "core/GameManager.h"
#include "frontend/MenuManager.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "world/Tile.h"

namespace nk {
namespace {

// What one run leaves behind outside its scenes must not reach the next engine: a test after
// another, or a fresh run after a finished one.
TEST(ProcessState, EveryNewEngineStartsTheGameStateAfresh) {
  MenuManager::stageNumber = 3;
  GameManager::soundEnabled = true;
  GameManager::isInputStartedOnUI = true;
  Tile::selectedTiles.emplace_back();
  Tile::highlightedTiles.emplace_back();
  SimulatedAdService::instance().SetAutomatic(true);

  MemoryStore store;
  Engine engine(store);

  EXPECT_EQ(MenuManager::stageNumber, 0);
  EXPECT_FALSE(GameManager::soundEnabled);
  EXPECT_FALSE(GameManager::isInputStartedOnUI);
  EXPECT_TRUE(Tile::selectedTiles.empty());
  EXPECT_TRUE(Tile::highlightedTiles.empty());
  EXPECT_FALSE(SimulatedAdService::instance().automatic());
}

}  // namespace
}  // namespace nk
