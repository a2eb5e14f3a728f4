// assets/templates/hero.json loads, and a broken copy is refused naming the file and the field.
#include <gtest/gtest.h>

#include "support/ScratchFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/HeroTemplates.h"

namespace nk {
namespace {

// Tests the hero template loader from both sides: the shipped JSON must load with known values in
// it, and a copy with one spoiled field must be refused. The broken copies are made from the
// shipped file during the test, so each differs from a file that loads in a single value. Both
// tests therefore depend on the shipped file being readable.
const std::string kShipped = std::string(NK_TEST_ASSETS) + "/templates/hero.json";

TEST(HeroTemplates, TheShippedFileLoads) {
  const HeroTemplates::LoadResult loaded = HeroTemplates::Load(kShipped);
  // Stops the test when loading failed, since the next line dereferences the templates.
  ASSERT_TRUE(loaded.templates) << loaded.error;
  const HeroTemplates& t = *loaded.templates;
  EXPECT_FLOAT_EQ(t.hero.speed, 250.0f);
  EXPECT_FLOAT_EQ(t.shooter.fireRate, 1.5f);
  EXPECT_GE(t.hero.animator.FindState("WalkNight"), 0);
  EXPECT_GE(t.aimStick.animator.FindState("Shown"), 0);
  EXPECT_LT(t.camera.zoomLimit.x, t.camera.zoomLimit.y);
}

// The pair holds the JSON pointer of the field to spoil and a text the error must contain. Some
// rows pin the full message, others just the field's path.
class BrokenHeroFile : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(BrokenHeroFile, IsRefusedNamingTheField) {
  std::ifstream in(kShipped);
  nlohmann::json data = nlohmann::json::parse(in);
  const auto [pointer, expected] = GetParam();
  // Replaces whatever stands there, a number, a flag or a whole object, with a string;
  // "states/0/loop" steps into the first array element.
  data[nlohmann::json::json_pointer(pointer)] = "wrong";
  const std::string path = nk::testing::ScratchFile("nk_hero_broken", ".json").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before Load
  // opens it.
  std::ofstream(path) << data.dump();
  const HeroTemplates::LoadResult loaded = HeroTemplates::Load(path);
  EXPECT_FALSE(loaded.templates);
  EXPECT_NE(loaded.error.find(path), std::string::npos) << loaded.error;
  EXPECT_NE(loaded.error.find(expected), std::string::npos) << loaded.error;
  std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Fields, BrokenHeroFile,
                         ::testing::Values(std::make_pair("/hero/speed", "hero.speed must be a number"),
                                           std::make_pair("/aimStick/animator", "aimStick.animator"),
                                           std::make_pair("/camera/zoomLimit", "camera.zoomLimit"),
                                           // A text where the animator wants a flag or a number.
                                           std::make_pair("/hero/animator/states/0/loop",
                                                          "hero.animator.states[0].loop must be true or false"),
                                           std::make_pair("/hero/animator/states/1/fps",
                                                          "hero.animator.states[1].fps must be a number"),
                                           std::make_pair("/version", "version")));

}  // namespace
}  // namespace nk
