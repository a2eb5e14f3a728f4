// A stage whose data files do not load is never started: the main menu stays and says which
// file and field are wrong. One that loads is read once, from the menu's choice to its first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/DataReader.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UiControl.h"
#include "scenes/Assets.h"
#include "scenes/SceneCatalog.h"
#include "scenes/StageData.h"
#include "support/ScopedEnvironment.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastTheLoadingScreen = 240;

// Taps the first stage's "New game" through the input path.
bool TapNewGame(Engine& engine) {
  UiControl* play = UiControl::Find(engine.scene(), "menu.new.1");
  if (play == nullptr) return false;
  Input::PointerDown(0, play->ScreenCentre());
  Input::PointerUp(0, play->ScreenCentre());
  return true;
}

class BrokenAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs the cases side by side: each gets its own copy.
    dir_ = fs::path(::testing::TempDir()) /
           (std::string("nightkeep-assets-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::copy(NK_TEST_ASSETS, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Drops `field` from the first zombie kind of zombies.json.
  void BreakZombies(const std::string& field) {
    const fs::path path = dir_ / "templates" / "zombies.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(path));
    doc["kinds"][0].erase(field);
    std::ofstream(path) << doc.dump(2);
  }
  std::string dir() const { return dir_.string(); }
  testing::ScopedEnvironment env_;

 private:
  fs::path dir_;
};

TEST_F(BrokenAssets, EveryStageOfTheShippedDataChecksClean) {
  for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(StageData::Load(stage, NK_TEST_ASSETS).error, "") << stage;
}

TEST_F(BrokenAssets, AMissingValueIsNamedWithItsFile) {
  BreakZombies("speed");
  const std::string error = StageData::Load(1, dir()).error;
  EXPECT_NE(error.find("zombies.json"), std::string::npos) << error;
  EXPECT_NE(error.find("speed"), std::string::npos) << error;
}

TEST_F(BrokenAssets, TheMenuStaysAndSaysWhy) {
  BreakZombies("speed");
  env_.Set("NIGHTKEEP_ASSETS", dir().c_str());
  MemoryStore store;
  store.SetInt("isFirstTime", 1);  // past the privacy terms
  Engine engine(store);
  RegisterScenes(engine);
  engine.LoadScene(0);
  engine.RunFrame(kFrame);
  ASSERT_TRUE(TapNewGame(engine));
  // Past the loading screen's wait: the stage would have loaded by now.
  for (int i = 0; i < kPastTheLoadingScreen; ++i) engine.RunFrame(kFrame);
  EXPECT_EQ(engine.scene().index(), 0);
  UiControl* message = UiControl::Find(engine.scene(), "menu.message");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->visible());
  EXPECT_NE(message->text().find("zombies.json"), std::string::npos) << message->text();
}

TEST(StageStart, ReadsEachDataFileOnceFromTheMenusChoiceToTheStagesFirstFrame) {
  MemoryStore store;
  store.SetInt("isFirstTime", 1);
  Engine engine(store);
  RegisterScenes(engine);
  engine.LoadScene(0);
  engine.RunFrame(kFrame);
  const DataReader::FileLog log;
  ASSERT_TRUE(TapNewGame(engine));
  int frames = 0;
  while (engine.scene().index() != 1 && frames++ < kPastTheLoadingScreen) engine.RunFrame(kFrame);
  ASSERT_EQ(engine.scene().index(), 1);
  engine.RunFrame(kFrame);  // the stage's first frame

  std::map<std::string, int> reads;
  for (const std::string& path : log.paths()) ++reads[path];
  for (const auto& [path, count] : reads) EXPECT_EQ(count, 1) << path;
  // The menu's check is the read: the map and every template were read, and none again.
  EXPECT_TRUE(reads.contains(StageData::MapPath(1, AssetsFolder())));
  EXPECT_TRUE(reads.contains(StageData::CatalogPath(AssetsFolder())));
  EXPECT_GE(reads.size(), 7u) << "the map and six templates";
}

}  // namespace
}  // namespace nk
