// assets/templates/upgrades.json: the shipped levels load, and a file that would start a line
// above its top, or let a line take away all of a zombie's health or speed, is refused by name.
#include "scenes/UpgradeTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace nk {
namespace {

namespace fs = std::filesystem;

nlohmann::json Shipped() { return nlohmann::json::parse(std::ifstream(fs::path(NK_TEST_ASSETS) / "templates" / "upgrades.json")); }

UpgradeTemplates::LoadResult LoadChanged(const nlohmann::json& doc) {
  // ctest runs the cases side by side: each writes a file of its own.
  const fs::path path = fs::path(::testing::TempDir()) /
                        (std::string("nightkeep-upgrades-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  std::ofstream(path) << doc.dump();
  UpgradeTemplates::LoadResult result = UpgradeTemplates::Load(path.string());
  fs::remove(path);
  return result;
}

TEST(UpgradeTemplates, TheShippedLevelsLoad) {
  const UpgradeTemplates::LoadResult loaded = LoadChanged(Shipped());
  ASSERT_TRUE(loaded.templates) << loaded.error;
  EXPECT_EQ(loaded.templates->lines[1].maxLevel, 50);  // the hero-damage table's last step
}

TEST(UpgradeTemplates, OutOfRangeLevelsAreRefusedByName) {
  struct Case {
    const char* line;
    const char* field;
    int value;
  };
  const Case cases[] = {
      {"zombieHp", "maxLevel", 20},  // -100 %: zombies with no health
      {"slow", "maxLevel", 34},      // -102 %: zombies walking backwards
      {"atkSpeed", "maxLevel", 0},
      {"atkSpeed", "startLevel", 21},
      {"buildingHeal", "startLevel", -1},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = Shipped();
    doc[c.line][c.field] = c.value;
    const UpgradeTemplates::LoadResult loaded = LoadChanged(doc);
    EXPECT_FALSE(loaded.templates) << c.line << "." << c.field;
    EXPECT_NE(loaded.error.find(std::string(c.line) + "." + c.field), std::string::npos) << loaded.error;
  }
  nlohmann::json missing = Shipped();
  missing.erase("slow");
  EXPECT_NE(LoadChanged(missing).error.find("slow"), std::string::npos);
}

}  // namespace
}  // namespace nk
