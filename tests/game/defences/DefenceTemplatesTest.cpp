// The defence data file: the shipped one loads whole; a broken one is refused naming the field.
#include <gtest/gtest.h>

#include "support/ScratchFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "scenes/DefenceTemplates.h"

namespace nk::testing {
namespace {

// The asset folder is compiled in, so the test does not depend on the directory it is started
// from.
const std::string kShipped = std::string(NK_SOURCE_ASSETS) + "/templates/defences.json";

// Mostly compares towers with one another instead of pinning values, so balance changes pass as
// long as the roles hold. The three posts and the 30 s spawn time are pinned.
TEST(DefenceTemplatesTest, ShippedFileGivesEachTowerItsRole) {
  const DefenceTemplates::LoadResult loaded = DefenceTemplates::Load(kShipped);
  ASSERT_TRUE(loaded.templates) << loaded.error;
  const DefenceTemplates& t = *loaded.templates;
  const TowerDef& ballista = t.towers.at("BALLISTA_TOWER");
  const TowerDef& cannon = t.towers.at("CANNON_TOWER");
  EXPECT_GT(ballista.fireRate, cannon.fireRate);
  // A tower names its projectile, and the name is the key into the projectile table.
  EXPECT_FALSE(t.projectiles.at(ballista.projectile).area);
  EXPECT_TRUE(t.projectiles.at(cannon.projectile).area);
  EXPECT_GE(t.towers.at("WIZARD_TOWER").beams, 3);
  EXPECT_EQ(t.posts.size(), 3u);
  EXPECT_FLOAT_EQ(t.timeToSpawn, 30.0f);
}

TEST(DefenceTemplatesTest, BrokenFileIsRefusedNamingFileAndField) {
  std::ifstream in(kShipped);
  const nlohmann::json shipped = nlohmann::json::parse(in);
  // One broken field per row, with the text the error must contain. 4294967297 is 2^32 + 1 and
  // would turn into a valid 1 if cut to 32 bits before the range check. 1e39 is a valid double but
  // exceeds the largest float, about 3.4e38.
  const struct {
    nlohmann::json::json_pointer field;
    nlohmann::json value;  // null removes the field
    const char* named;
  } cases[] = {
      {"/towers/CANNON_TOWER/fireRate"_json_pointer, nullptr, "towers.CANNON_TOWER.fireRate is missing"},
      {"/towers/WIZARD_TOWER/beams"_json_pointer, 2, "towers.WIZARD_TOWER.beams"},
      {"/projectiles/bolt/effect"_json_pointer, "smoke", "names no effect smoke"},
      {"/barracks/posts"_json_pointer, nlohmann::json::array(), "barracks.posts"},
      {"/version"_json_pointer, 2, "version"},
      // Counts far past any sprite family once allocated frame names until the game died.
      {"/effects/impact/frames"_json_pointer, 2000000000, "effects.impact.frames must be a whole number from 1 to 64"},
      {"/soldier/swingFrames"_json_pointer, 4294967297u, "soldier.swingFrames must be a whole number from 1 to 64"},
      {"/towers/CANNON_TOWER/rangeRadius"_json_pointer, 1e39, "towers.CANNON_TOWER.rangeRadius is too large"},
  };
  const std::string path = nk::testing::ScratchFile("nk_defences_broken", ".json").string();
  for (const auto& c : cases) {
    nlohmann::json broken = shipped;
    if (c.value.is_null()) {
      // A JSON pointer cannot erase its own target, so the key is removed from the parent object.
      broken.at(c.field.parent_pointer()).erase(c.field.back());
    } else {
      broken[c.field] = c.value;
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load opens it. Opening it again truncates what the previous case wrote.
    std::ofstream(path) << broken.dump();
    const DefenceTemplates::LoadResult loaded = DefenceTemplates::Load(path);
    EXPECT_FALSE(loaded.templates) << c.named;
    EXPECT_NE(loaded.error.find(path), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.named), std::string::npos) << loaded.error;
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace nk::testing
