// The built-in player: where it puts buildings on a small hand-made map, a short run on the
// Plains, and that a seeded run repeats line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/BotMap.h"
#include "app/BotMode.h"
#include "app/BotStrategy.h"
#include "app/GameRuntime.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A map in the shape of the sim's `map` object, from rows of characters (top row first):
// '.' grass, '~' water, 'T' tree, 'G' gem. The lower-left cell's origin is (0, 0).
json MapOf(const std::vector<std::string>& rows, Vec2 hero) {
  json tiles = json::array();
  const int height = static_cast<int>(rows.size());
  for (int r = 0; r < height; ++r) {
    for (size_t x = 0; x < rows[static_cast<size_t>(r)].size(); ++x) {
      const char c = rows[static_cast<size_t>(r)][x];
      tiles.push_back({{"x", x},
                       {"y", height - 1 - r},
                       {"type", c == '~' ? "WATER" : "GRASS"},
                       {"spec", c == 'T' ? "TREE" : c == 'G' ? "GEM" : "NONE"}});
    }
  }
  return {{"width", rows[0].size()},
          {"height", height},
          {"tiles", tiles},
          {"hero", {hero.x, hero.y}},
          {"footprints", {{"CASTLE", {3, 3}}, {"LUMBER", {2, 2}}, {"CRYSTAL_MINE", {2, 2}}, {"BALLISTA_TOWER", {2, 2}}}}};
}

const std::vector<std::string> kSmallMap = {
    "~~~~~~~~~~~~~~",  //
    "~............~",  //
    "~............~",  //
    "~............~",  //
    "~.......T..T.~",  //
    "~.......T..T.~",  //
    "~............~",  //
    "~............~",  //
    "~G...........~",  //
    "~~~~~~~~~~~~~~",
};

TEST(BotMapTest, PutsEachKindWhereItBelongs) {
  BotMap map(MapOf(kSmallMap, {5.5f, 5.5f}));
  const auto castle = map.CastleSite();
  ASSERT_TRUE(castle.has_value());
  // Off the hero, on land, with no water in its footprint.
  const Vec2 centre = BotMap::Centre(*castle, 3);
  EXPECT_GE(Vec2::Distance(centre, {5.5f, 5.5f}), 3.0f);
  EXPECT_GE(castle->x, 1);
  EXPECT_GE(castle->y, 1);
  EXPECT_LE(castle->x + 2, 12);
  EXPECT_LE(castle->y + 2, 8);

  // A lumber mill fits only in the lane between the two tree rows (x 9..10), where every cell
  // touches a tree, and not on a tree.
  const auto mill = map.ProducerSite(BuildingType::LUMBER, centre, 20.0f);
  ASSERT_TRUE(mill.has_value());
  EXPECT_EQ(mill->x, 9);
  EXPECT_GE(mill->y, 3);
  EXPECT_LE(mill->y, 5);
  // A lone gem in a corner by the water has only three land cells around it: no 2×2 fits.
  EXPECT_FALSE(map.ProducerSite(BuildingType::CRYSTAL_MINE, centre, 20.0f).has_value());
  // Nor does a grove beyond the reach asked for.
  EXPECT_FALSE(map.ProducerSite(BuildingType::LUMBER, {1.5f, 1.5f}, 3.0f).has_value());
}

TEST(BotMapTest, KeepsAGapAroundBuildingsAndHonoursRefusals) {
  BotMap map(MapOf(kSmallMap, {5.5f, 5.5f}));
  map.SetBuildings(json::array({{{"tiles", {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}}}}));
  const auto site = map.DefenceSite({5.5f, 5.5f}, {}, 2);
  ASSERT_TRUE(site.has_value());
  // No cell of the tower within one cell of the castle's 4..6 square.
  const bool apart = site->x + 1 < 3 || site->x > 7 || site->y + 1 < 3 || site->y > 7;
  EXPECT_TRUE(apart) << site->x << "," << site->y;
  map.Refuse(*site);
  const auto next = map.DefenceSite({5.5f, 5.5f}, {}, 2);
  ASSERT_TRUE(next.has_value());
  EXPECT_NE(*next, *site);
}

std::vector<json> PlayBot(const std::string& name, int days, uint64_t seed) {
  const fs::path data = testing::ScratchFolder("nightkeep-bot-" + name);
  RuntimeOptions runtime;
  runtime.dataDir = data.string();
  runtime.seed = seed;
  std::ostringstream out;
  EXPECT_EQ(RunBot(runtime, BotOptions{days, 1}, out), 0);
  std::vector<json> lines;
  std::istringstream in(out.str());
  for (std::string text; std::getline(in, text);) lines.push_back(json::parse(text));
  return lines;
}

TEST(BotRunTest, ThreeDaysOnThePlainsBuildABase) {
  const std::vector<json> lines = PlayBot("three-days", 3, 1);
  ASSERT_EQ(lines.size(), 4u);
  for (int day = 1; day <= 3; ++day) {
    const json& line = lines[static_cast<size_t>(day - 1)];
    EXPECT_EQ(line.at("day"), day);
    EXPECT_TRUE(line.at("survived").get<bool>()) << line.dump();
    EXPECT_GT(line.at("castleHealth").get<float>(), 0.0f);
    EXPECT_GT(line.at("killedTonight").get<int>(), 0);
    EXPECT_TRUE(line.at("fell").is_array() && line.at("hurt").is_array()) << line.dump();
  }
  const json& built = lines[2].at("buildings");
  EXPECT_TRUE(built.contains("CASTLE"));
  EXPECT_TRUE(built.contains("LUMBER") || built.contains("CRYSTAL_MINE")) << built.dump();
  EXPECT_TRUE(built.contains("BALLISTA_TOWER") || built.contains("CANNON_TOWER") || built.contains("WIZARD_TOWER"))
      << built.dump();
  const json& summary = lines[3].at("summary");
  EXPECT_EQ(summary.at("daysSurvived"), 3);
  EXPECT_FALSE(summary.at("gameOver").get<bool>());
  EXPECT_EQ(summary.at("zombiesKilled"), lines[2].at("zombiesKilled"));
}

TEST(BotRunTest, TheSameSeedPlaysTheSameRun) {
  const std::vector<json> first = PlayBot("repeat-a", 2, 7);
  const std::vector<json> second = PlayBot("repeat-b", 2, 7);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, second);
}

// The sim's state with the five upgrade lines at these levels (price by the window's formulas).
json UpgradeState(float essence, int dmg, int hp, int heal, int speed, int slow) {
  const auto line = [](int level, int most, int price) {
    return json{{"level", level}, {"maxLevel", most}, {"price", price}};
  };
  return {{"essence", essence},
          {"upgrades",
           {{"playerDmg", line(dmg, 50, 6 * dmg + 10)},
            {"zombieHp", line(hp, 10, 50 * hp + 50)},
            {"buildingHeal", line(heal, 22, 30 * heal + 40)},
            {"atkSpeed", line(speed, 20, 6 * speed + 10)},
            {"slow", line(slow, 15, 50 * slow + 20)}}}};
}

TEST(BotStrategyTest, SavesEssenceForTheUpgradeStepsInOrder) {
  struct Case {
    json state;
    std::optional<std::string> line;
  };
  const std::vector<Case> cases = {
      {UpgradeState(10, 0, 0, 0, 0, 0), "playerDmg"},     // the hero's first levels are cheapest
      {UpgradeState(49, 5, 0, 0, 0, 0), std::nullopt},    // saves for weaker zombies, not a cheaper line
      {UpgradeState(50, 5, 0, 0, 0, 0), "zombieHp"},      //
      {UpgradeState(40, 5, 5, 0, 0, 0), "playerDmg"},     // then on to the doubling at 15
      {UpgradeState(500, 15, 9, 0, 0, 0), "zombieHp"},    //
      {UpgradeState(500, 15, 10, 3, 0, 0), "buildingHeal"},
      {UpgradeState(500, 30, 10, 22, 20, 15), "playerDmg"},  // the last step
      {UpgradeState(9999, 50, 10, 22, 20, 15), std::nullopt},  // all at the top
  };
  for (const Case& c : cases) EXPECT_EQ(BotStrategy::UpgradeLineToBuy(c.state), c.line) << c.state.dump();
}

}  // namespace
}  // namespace nk
