// The sim's view of the map and the buildings: `build`, `map`, `hurt building`, and the state
// fields `buildMode`, `prices` and `buildings`. Taps on tiles and the stats panel's controls go
// through the generic pointer and click commands.
#include <string>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "buildings/Building.h"
#include "buildings/BuildingButton.h"
#include "buildings/BuildingManager.h"
#include "core/BuildingKinds.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "scenes/Assets.h"
#include "scenes/StageData.h"
#include "world/Tile.h"

namespace nk {

namespace {

using Command = SimRunner::Command;
using nlohmann::json;

// The origin corner of the cell a tile covers (tiles stand on their cell's centre).
json CellOrigin(const Tile& tile) {
  const Vec2 p = tile.transform().position() - Vec2{StageMap::kCellSize, StageMap::kCellSize} * 0.5f;
  return json::array({p.x, p.y});
}

json BuildingObject(const Building& b) {
  json tiles = json::array();
  for (const Ref<Tile>& t : b.tilesOccupied) {
    // A reference whose tile is gone gives null and is left out, so this list can be shorter than
    // tilesOccupied.
    if (const Tile* tile = t.Get()) tiles.push_back(CellOrigin(*tile));
  }
  const Vec2 p = b.transform().position();
  return {{"type", ToString(b.type)}, {"level", b.level}, {"health", b.health}, {"maxHealth", b.maxHealth},
          {"x", p.x},             {"y", p.y},         {"tiles", tiles}};
}

// The two managers are looked up separately: `buildMode` needs only the building manager, while
// `prices` and `buildings` need the controller. Where one is absent its fields are missing from
// the state, not empty.
void ReportBuildings(json& s) {
  if (const BuildingManager* manager = BuildingManager::Instance) s["buildMode"] = manager->BuildMode();
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  json prices = json::object();
  for (const Ref<BuildingButton>& ref : game->buildingButtons) {
    // Each value is a two-element array, wood first and crystal second. The kind's name is the
    // key, so if two buttons shared a kind the later one's prices would stand.
    if (const BuildingButton* b = ref.Get()) prices[std::string(ToString(b->type))] = {b->woodPrice, b->crystalPrice};
  }
  s["prices"] = prices;
  json buildings = json::array();
  for (const Ref<Building>& ref : game->allPlacedBuildings) {
    if (const Building* b = ref.Get()) buildings.push_back(BuildingObject(*b));
  }
  s["buildings"] = buildings;
}

// Builds by the player's own two steps, pressing the kind's button and then tapping the map, so
// the rules behind those inputs apply here too. An empty answer means only that the words were
// well formed; whether a building now stands has to be read from the state's `buildings`.
std::string Build(SimRunner& runner, const Command& c) {
  if (c.words.size() != 4) return "usage: build KIND X Y";
  const auto kind = ParseBuildingType(c.words[1]);
  if (!kind) return "unknown building kind: " + c.words[1];
  float x = 0.0f;
  float y = 0.0f;
  // The parsed values are not used again: parsing here rejects a bad number before the click has
  // changed anything, and the tap below gets the words as they were typed.
  if (!SimRunner::ParseFloat(c.words[2], x) || !SimRunner::ParseFloat(c.words[3], y)) return "usage: build KIND X Y";
  runner.Execute("click build." + std::string(ToString(*kind)), c.line);
  runner.Execute("tap " + c.words[2] + " " + c.words[3], c.line);
  return "";
}

// Walks the live scene, so it lists the tiles as they are now, and does not test whether an object
// is shown.
json TilesArray(Scene& scene) {
  json tiles = json::array();
  for (const auto& object : scene.objects()) {
    if (const Tile* tile = object->GetComponent<Tile>()) {
      const json origin = CellOrigin(*tile);
      tiles.push_back({{"x", origin[0]}, {"y", origin[1]}, {"type", ToString(tile->type)}, {"spec", ToString(tile->spec)}});
    }
  }
  return tiles;
}

// Joins two sources: the tiles come from the running scene, while the size, spawn points and hero
// start come from the stage's data, looked up by the scene's index.
std::string Map(SimRunner& runner) {
  Scene& scene = Engine::current().scene();
  const int stage = scene.index();
  // The scene index doubles as the stage number, and only 1 to 4 are stages; scene 0, which the
  // game opens with, is turned away here.
  if (stage < 1 || stage > 4) return "this scene has no map";
  StageData::LoadResult data = StageData::Load(stage, AssetsFolder());
  if (!data.data) return data.error;
  // A reference into `data`, which therefore has to live until the map is printed.
  const StageMap& map = data.data->map;
  json spawns = json::array();
  for (Vec2 p : map.SpawnPoints()) spawns.push_back({p.x, p.y});
  json footprints = json::object();
  for (BuildingType type : kBuildingTypes) footprints[std::string(ToString(type))] = KindOf(type).footprint;
  runner.Print({{"map",
                 {{"stage", stage},
                  {"cell", StageMap::kCellSize},
                  {"width", map.Width()},
                  {"height", map.Height()},
                  {"tiles", TilesArray(scene)},
                  {"spawnPoints", spawns},
                  {"hero", {map.HeroStart().x, map.HeroStart().y}},
                  {"footprints", footprints}}}});
  return "";
}

// `hurt building I N`: N damage through the building's own damage operation.
std::string HurtBuilding(const Command& c) {
  int index = 0;
  float damage = 0.0f;
  // The word count comes first, so the later tests can index words 2 and 3. It includes the
  // command itself: `hurt building 0 25` is four words, with index 0 and damage 25.
  if (c.words.size() != 4 || !SimRunner::ParseInt(c.words[2], index) || !SimRunner::ParseHurt(c.words[3], damage)) {
    return "usage: hurt building I N (|N| ≤ 1000000)";
  }
  GameManager* game = GameManager::_instance;
  if (game == nullptr) return "this scene has no buildings";
  if (index < 0 || static_cast<size_t>(index) >= game->allPlacedBuildings.size()) {
    return "no placed building at index " + c.words[2];
  }
  // The index counts entries of allPlacedBuildings, including any whose building is gone; such an
  // entry gets the same answer as an index past the end.
  Building* building = game->allPlacedBuildings[static_cast<size_t>(index)].Get();
  if (building == nullptr) return "no placed building at index " + c.words[2];
  building->TakeDamage(damage);
  return "";
}

}  // namespace

// The handlers for `build` and `map` keep a reference to the runner, which must outlive them.
// `hurt` is shared with other parts of the game, so only its `building` form is added here.
void AddBuildCommands(SimRunner& runner, SimReports& reports) {
  reports.AddStateSection(ReportBuildings);
  runner.AddCommand("build", [&runner](const Command& c) { return Build(runner, c); });
  runner.AddCommand("map", [&runner](const Command&) { return Map(runner); });
  runner.AddSubcommand("hurt", "building", HurtBuilding);
}

}  // namespace nk
