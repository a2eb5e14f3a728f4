// The building data is refused, naming the file and the field, when a value is missing or out
// of range; the shipped file loads.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenes/BuildingCatalog.h"
#include "scenes/StageData.h"

namespace nk::testing {
namespace {

// Parses the file afresh on each call, so every broken case edits its own copy and no damage
// carries over to the next. A file that cannot be read or parsed throws here and fails the test.
nlohmann::json Shipped() {
  std::ifstream in(StageData::CatalogPath(NK_TEST_ASSETS));
  return nlohmann::json::parse(in);
}

TEST(BuildingCatalog, ShippedFileLoadsWithEveryKind) {
  const auto result = BuildingCatalog::Load(StageData::CatalogPath(NK_TEST_ASSETS));
  ASSERT_TRUE(result.catalog) << result.error;
  EXPECT_EQ(result.catalog->Kind(BuildingType::LUMBER).visuals.size(), 7u);
  // An empty error means the stage loaded; the streamed number tells which of the four did not.
  for (int stage = 1; stage <= 4; ++stage) EXPECT_EQ(StageData::Load(stage, NK_TEST_ASSETS).error, "") << stage;
}

// Each case makes one change to a correct document, so the refusal can only come from that change.
// The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
TEST(BuildingCatalog, BrokenFilesAreRefusedNamingFileAndField) {
  struct Case {
    const char* what;
    void (*breakIt)(nlohmann::json&);
    const char* field;
  };
  const Case cases[] = {
      {"missing kind", [](nlohmann::json& d) { d["kinds"].erase("BARRACK"); }, "kinds.BARRACK is missing"},
      {"missing radius", [](nlohmann::json& d) { d["kinds"]["LUMBER"].erase("placingRadius"); },
       "kinds.LUMBER.placingRadius is missing"},
      {"radius out of range", [](nlohmann::json& d) { d["kinds"]["LUMBER"]["placingRadius"] = 0; },
       "kinds.LUMBER.placingRadius must be"},
      {"castle health", [](nlohmann::json& d) { d["kinds"]["CASTLE"]["health"] = -5; }, "kinds.CASTLE.health"},
      {"six visuals", [](nlohmann::json& d) { d["kinds"]["CANNON_TOWER"]["visuals"].erase(0); },
       "kinds.CANNON_TOWER.visuals must be 7"},
      {"negative price", [](nlohmann::json& d) { d["kinds"]["GREAT_HALL"]["buildPrice"] = {10, -1}; },
       "kinds.GREAT_HALL.buildPrice"},
      {"producer cycle", [](nlohmann::json& d) { d["kinds"]["CRYSTAL_MINE"].erase("producer"); },
       "kinds.CRYSTAL_MINE.producer is missing"},
      // The first version still carried the footprints, which the table of kinds now holds.
      {"old version", [](nlohmann::json& d) { d["version"] = 1; }, "version must be 2"},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = Shipped();
    c.breakIt(doc);
    const auto result = BuildingCatalog::Parse(doc.dump(), "broken.json");
    EXPECT_FALSE(result.catalog) << c.what;
    // With a start position of 0, rfind can only match at the very front, so this checks that the
    // message begins with the file name; a match further in would give npos.
    EXPECT_EQ(result.error.rfind("broken.json: ", 0), 0u) << c.what << ": " << result.error;
    // The field text may stand anywhere after the file name, since entries such as
    // "kinds.CASTLE.health" are only a fragment of the message.
    EXPECT_NE(result.error.find(c.field), std::string::npos) << c.what << ": " << result.error;
  }
  // Text that is not JSON at all must come back as a result without a catalog, not as an exception
  // out of Parse.
  EXPECT_FALSE(BuildingCatalog::Parse("{ not json", "x.json").catalog);
  EXPECT_EQ(BuildingCatalog::Load("/nowhere/buildings.json").error, "/nowhere/buildings.json: cannot be read");
}

TEST(StageData, MissingMapStopsTheStageWithTheFileNamed) {
  const std::string error = StageData::Load(9, NK_TEST_ASSETS).error;
  EXPECT_NE(error.find("stage9.tmj"), std::string::npos) << error;
}

}  // namespace
}  // namespace nk::testing
