// How the loader reads a Tiled map: row order, object positions, tile meanings, the fallbacks for
// odd content and the errors for files it cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "scenes/StageMap.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

using nlohmann::json;
using Cell = StageMap::Cell;

// Tile ids of the fixture's inline tileset (gid = id + 1).
constexpr int kGrass = 1, kWater = 2, kTree = 3, kGem = 4, kBuilding = 5;

// Builds one tileset entry; the extra braces make properties an array holding one object, as Tiled
// writes it.
json Tile(int id, const char* property, const char* value) {
  return {{"id", id}, {"properties", {{{"name", property}, {"type", "string"}, {"value", value}}}}};
}

// px and py are pixels from the map's top-left corner with y down; without the point flag a spawn
// does not count.
json Point(int id, const char* name, float px, float py) {
  return {{"id", id}, {"name", name}, {"point", true}, {"x", px}, {"y", py}};
}

// A 4 x 2 map: the top row (first in Tiled's data) is water with a tree, the bottom row grass
// with a gem. One 32-pixel tile is one cell, so the map spans x -2..2 and y -1..1.
json SmallMap() {
  // With firstgid 1, id 0 is tile number 1 in the layers. The lower-case water must still load as
  // WATER, so the case of a type name makes no difference.
  json tileset = {{"firstgid", 1},
                  {"name", "fixture"},
                  {"tiles",
                   {Tile(0, "type", "GRASS"), Tile(1, "type", "water"), Tile(2, "spec", "TREE"),
                    Tile(3, "spec", "GEM"), Tile(4, "spec", "BUILDING")}}};
  // data holds 8 tile numbers row by row from the top, so entry 5 is the second cell of the bottom
  // row; 0 means no tile.
  auto layer = [](const char* name, json data) {
    return json{{"name", name}, {"type", "tilelayer"}, {"width", 4}, {"height", 2}, {"data", std::move(data)}};
  };
  // Pixel (16, 16) is half a cell in from the world corner (-2, 1), so the spawn lands at (-1.5,
  // 0.5); the hero's (48, 48) lands at (-0.5, -0.5).
  json spawns = {{"name", "spawns"}, {"type", "objectgroup"}, {"objects", {Point(1, "spawn", 16, 16)}}};
  json start = {{"name", "start"}, {"type", "objectgroup"}, {"objects", {Point(2, "hero", 48, 48)}}};
  // These limits lie inside the map's edges, so a test can tell them from the fallback to the
  // whole map. cameraMinX stays first because a test changes it as entry 0.
  json props = json::array();
  for (auto [name, value] : {std::pair{"cameraMinX", -1.0f}, {"cameraMaxX", 1.0f}, {"cameraMinY", -0.5f},
                             {"cameraMaxY", 0.5f}}) {
    props.push_back({{"name", name}, {"type", "float"}, {"value", value}});
  }
  // Tests edit layers by index, terrain 0, content 1 and spawns 2, so this order matters.
  return {{"type", "map"},
          {"orientation", "orthogonal"},
          {"infinite", false},
          {"width", 4},
          {"height", 2},
          {"tilewidth", 32},
          {"tileheight", 32},
          {"tilesets", {tileset}},
          {"properties", props},
          {"layers",
           {layer("terrain", {kWater, kWater, kWater, kWater, kGrass, kGrass, kGrass, kGrass}),
            layer("content", {kTree, 0, 0, 0, 0, kGem, 0, 0}), spawns, start}}};
}

// Gives each test a scratch folder that lasts until TearDown, so a map and the tileset beside it
// can be written and loaded as real files.
class StageMapLoad : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = folder_ / name;
    // The unnamed stream closes at the end of this statement, so the text is fully written before
    // the path is handed out.
    std::ofstream(path) << text;
    return path.string();
  }
  StageMap LoadOk(const json& doc) {
    auto loaded = StageMap::Load(Write("fixture.tmj", doc.dump()));
    // Throws because gtest's ASSERT macros need a function returning void; the test then fails
    // with the loader's own message.
    if (!loaded.map) throw std::runtime_error(loaded.error);
    return std::move(*loaded.map);
  }

  const std::filesystem::path folder_ = nk::testing::ScratchFolder("nightkeep-map");
};

TEST_F(StageMapLoad, TopRowOfTheFileIsTheTopRowOfTheWorld) {
  const StageMap map = LoadOk(SmallMap());
  EXPECT_EQ(map.Width(), 4);
  EXPECT_EQ(map.Height(), 2);
  EXPECT_EQ(map.Origin(), Vec2(-2, -1));
  // Cell y counts up from the bottom, so y = 1 is the first row in the file.
  EXPECT_EQ(map.TypeAt({0, 1}), TileType::WATER);
  EXPECT_EQ(map.TypeAt({3, 0}), TileType::GRASS);
  EXPECT_EQ(map.SpecAt({0, 1}), TileSpecific::TREE);
  EXPECT_EQ(map.SpecAt({1, 0}), TileSpecific::GEM);
  EXPECT_EQ(map.SpecAt({1, 1}), TileSpecific::NONE);
  ASSERT_EQ(map.SpawnPoints().size(), 1u);
  EXPECT_EQ(map.SpawnPoints()[0], Vec2(-1.5f, 0.5f));  // centre of the top-left cell
  EXPECT_EQ(map.HeroStart(), Vec2(-0.5f, -0.5f));
  EXPECT_EQ(map.CameraBounds().minX, -1.0f);
  EXPECT_EQ(map.CameraBounds().maxY, 0.5f);
}

TEST_F(StageMapLoad, OddCellsFallBackToGrassAndNothing) {
  json doc = SmallMap();
  auto& terrain = doc["layers"][0]["data"];
  auto& content = doc["layers"][1]["data"];
  terrain[0] = 0;                                 // a hole in the terrain
  terrain[1] = 99;                                // a tile no tileset has
  terrain[2] = kTree;                             // a content tile on the terrain layer
  // Tiled keeps flip flags in the top bits of a tile number; they have to be masked off, leaving
  // 2, before the tile is looked up.
  terrain[3] = 0x80000000u | kWater;              // flipped in the editor: still water
  content[2] = kWater;                            // a terrain tile on the content layer
  content[3] = kBuilding;                         // buildings come from play, not from maps
  const StageMap map = LoadOk(doc);
  EXPECT_EQ(map.TypeAt({0, 1}), TileType::GRASS);
  EXPECT_EQ(map.TypeAt({1, 1}), TileType::GRASS);
  EXPECT_EQ(map.TypeAt({2, 1}), TileType::GRASS);
  EXPECT_EQ(map.TypeAt({3, 1}), TileType::WATER);
  EXPECT_EQ(map.SpecAt({2, 1}), TileSpecific::NONE);
  EXPECT_EQ(map.SpecAt({3, 1}), TileSpecific::NONE);
}

TEST_F(StageMapLoad, SpawnsThatAreNoPointsOrLieOffTheMapAreLeftOut) {
  json doc = SmallMap();
  auto& objects = doc["layers"][2]["objects"];
  // 200 / 32 is 6.25 cells, past the map's width of 4.
  objects.push_back(Point(3, "spawn", 200, 16));
  // Same position as the good spawn, but a rectangle without the point flag, so position alone
  // does not make a spawn.
  objects.push_back({{"id", 4}, {"name", "spawn"}, {"x", 16}, {"y", 16}, {"width", 32}, {"height", 32}});
  // The original spawn must survive, since a map left with none is refused.
  EXPECT_EQ(LoadOk(doc).SpawnPoints().size(), 1u);
}

TEST_F(StageMapLoad, CameraLimitsKeepToTheMap) {
  json wide = SmallMap();
  // Far past the left edge at -2, so minX is pulled in while maxX keeps its 1.0.
  wide["properties"][0]["value"] = -50.0f;
  json missing = SmallMap();
  missing.erase("properties");
  const StageMap::CameraLimits clamped = LoadOk(wide).CameraBounds();
  EXPECT_EQ(clamped.minX, -2.0f);
  EXPECT_EQ(clamped.maxX, 1.0f);
  const StageMap::CameraLimits whole = LoadOk(missing).CameraBounds();
  EXPECT_EQ(whole.minX, -2.0f);
  EXPECT_EQ(whole.maxX, 2.0f);
  EXPECT_EQ(whole.minY, -1.0f);
  EXPECT_EQ(whole.maxY, 1.0f);
}

TEST_F(StageMapLoad, ExternalTilesetIsReadFromBesideTheMap) {
  json tileset = SmallMap()["tilesets"][0];
  // firstgid belongs to the map's reference to a tileset, not to the tileset's own file.
  tileset.erase("firstgid");
  Write("fixture.tsj", tileset.dump());
  json doc = SmallMap();
  // The bare name has to be looked up in the map's folder, not in the working directory.
  doc["tilesets"] = {{{"firstgid", 1}, {"source", "fixture.tsj"}}};
  const StageMap map = LoadOk(doc);
  EXPECT_EQ(map.TypeAt({0, 1}), TileType::WATER);
  EXPECT_EQ(map.SpecAt({1, 0}), TileSpecific::GEM);
}

TEST_F(StageMapLoad, UnusableFilesGiveAnErrorNamingTheFile) {
  auto dropLayer = [](const char* name) {
    json doc = SmallMap();
    auto& layers = doc["layers"];
    for (auto it = layers.begin(); it != layers.end(); ++it) {
      if ((*it)["name"] == name) {
        layers.erase(it);
        // erase invalidates the iterator, so the loop must end here.
        break;
      }
    }
    return doc.dump();
  };
  json noSpawn = SmallMap();
  // 500 / 32 is about 15.6 cells, off the map, and this was the only spawn.
  noSpawn["layers"][2]["objects"][0]["x"] = 500;
  json shortLayer = SmallMap();
  // Leaves 7 entries for 4 * 2 = 8 cells.
  shortLayer["layers"][0]["data"].erase(0);
  json lostTileset = SmallMap();
  lostTileset["tilesets"] = {{{"firstgid", 1}, {"source", "missing.tsj"}}};
  json endlessTileset = SmallMap();
  // This file opens but never ends, so the loader has to give up on it; reading to the end would
  // run on without limit.
  endlessTileset["tilesets"] = {{{"firstgid", 1}, {"source", "/dev/zero"}}};
  const struct {
    const char* file;
    std::string text;
    const char* says;
  } cases[] = {
      {"corrupt.tmj", "{\"type\": \"map\", \"layers\": [", "parse"},
      {"no_terrain.tmj", dropLayer("terrain"), "\"terrain\""},
      {"no_content.tmj", dropLayer("content"), "\"content\""},
      {"no_spawns.tmj", dropLayer("spawns"), "\"spawns\""},
      {"no_hero.tmj", dropLayer("start"), "\"hero\""},
      {"spawn_off_map.tmj", noSpawn.dump(), "no spawn point"},
      {"short_layer.tmj", shortLayer.dump(), "does not cover"},
      {"lost_tileset.tmj", lostTileset.dump(), "missing.tsj"},
      {"endless_tileset.tmj", endlessTileset.dump(), "tileset /dev/zero: cannot be read"},
      {"not_a_map.tmj", "[1, 2, 3]", "not an orthogonal Tiled map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto loaded = StageMap::Load(Write(c.file, c.text));
    EXPECT_FALSE(loaded.map);
    EXPECT_NE(loaded.error.find(c.file), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.says), std::string::npos) << loaded.error;
  }
  const auto absent = StageMap::Load("/nonexistent/stage9.tmj");
  EXPECT_FALSE(absent.map);
  EXPECT_NE(absent.error.find("stage9.tmj"), std::string::npos);
}

// Hostile or mistyped files from tests/scenes/maps/fixtures: each is refused with the file and the
// field named, never read as something else, and never takes the game down.
TEST(StageMapFixtures, BadFilesAreRefusedNamingWhatIsWrong) {
  const std::filesystem::path dir =
      std::filesystem::path(NK_TEST_ASSETS).parent_path() / "tests" / "scenes" / "maps" / "fixtures";
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"deep_groups.tmj", "nests deeper than 64 levels"},
      {"float_tile_id.tmj", "layer \"terrain\".data holds an entry that is not a tile id"},
      {"huge_tile_id.tmj", "layer \"content\".data holds an entry that is not a tile id"},
      {"negative_tile_id.tmj", "layer \"content\".data holds an entry that is not a tile id"},
      {"wrapping_width.tmj", "width must be a whole number from 1 to 2147483647"},
      {"hero_far_away.tmj", "x is too large"},
      {"hero_off_below.tmj", "the hero starts off the map"},
      {"numbered_layer_name.tmj", "layers[2].name must be a non-empty text"},
      {"list_property.tmj", "the type of a tile must be a non-empty text"},
      {"tile_id_past_the_flags.tmj", "tileset.tiles[1].id must be a whole number from 0"},
      {"zero_tile_width.tmj", "tilewidth must be above 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto loaded = StageMap::Load((dir / c.file).string());
    EXPECT_FALSE(loaded.map);
    EXPECT_NE(loaded.error.find(c.file), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.says), std::string::npos) << loaded.error;
  }
  // The control case: it shows that what the fixtures have in common loads, so each refusal comes
  // from its changed value.
  EXPECT_TRUE(StageMap::Load((dir / "good.tmj").string()).map) << "the fixtures differ from a good map in one value";
}

TEST_F(StageMapLoad, CellsAndWorldPointsConvertBothWays) {
  const StageMap map = LoadOk(SmallMap());
  EXPECT_EQ(map.CellAt({-2.0f, -1.0f}), Cell(0, 0));
  // Measured from the origin (-2, -1) this is (1.99, 0.99), which rounds down to (1, 0); cutting
  // the raw coordinates toward zero first would give (2, 1).
  EXPECT_EQ(map.CellAt({-0.01f, -0.01f}), Cell(1, 0));   // rounds down across zero
  EXPECT_EQ(map.CellAt({0.0f, 0.0f}), Cell(2, 1));       // a border point belongs up and right
  EXPECT_EQ(map.CellAt({-2.5f, 1.5f}), Cell(-1, 2));     // off the map, still a cell
  EXPECT_FALSE(map.Contains(Cell(-1, 2)));
  // Cell(-1, 2) is off the map, yet the round trip must hold there too.
  for (Cell c : {Cell(0, 0), Cell(3, 1), Cell(-1, 2)}) {
    EXPECT_EQ(map.CellAt(map.CellOrigin(c)), c);
    EXPECT_EQ(map.CellAt(map.CellCentre(c)), c);
  }
  EXPECT_EQ(map.CellCentre({3, 1}), Vec2(1.5f, 0.5f));
  // Diagonals count: a corner has 3 neighbours, and (1, 1) on the top edge has 2 beside it and 3
  // below.
  EXPECT_EQ(map.Neighbours({0, 0}).size(), 3u);
  EXPECT_EQ(map.Neighbours({1, 1}).size(), 5u);
  const auto trees = map.CellsWith(TileSpecific::TREE);
  ASSERT_EQ(trees.size(), 1u);
  EXPECT_EQ(trees[0], Cell(0, 1));
}

}  // namespace
}  // namespace nk
