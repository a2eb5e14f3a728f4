#include "scenes/StageMap.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/Log.h"

namespace nk {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A fault that makes the file unusable; caught in Load and turned into its error.
struct BadMap : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Tiled keeps flip and rotation flags in the top bits of a layer's tile ids.
constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

// What one tile of a tileset stands for, from its "type" or "spec" property.
struct TileMeaning {
  std::optional<TileType> type;
  std::optional<TileSpecific> spec;
};
using GidTable = std::map<std::uint32_t, TileMeaning>;

json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BadMap("cannot open " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

const json* FindProperty(const json& owner, std::string_view name) {
  if (!owner.contains("properties")) return nullptr;
  for (const json& p : owner.at("properties")) {
    if (p.at("name").get<std::string>() == name) return &p.at("value");
  }
  return nullptr;
}

// A member name held in a tile's custom property; an unknown name is logged and reads as none.
template <class E>
std::optional<E> NamedProperty(const json& tile, const char* property, std::optional<E> (*parse)(std::string_view),
                               const std::string& where) {
  const json* value = FindProperty(tile, property);
  if (value == nullptr) return std::nullopt;
  const std::optional<E> parsed = parse(value->get<std::string>());
  if (!parsed) {
    Log::Warn("{}: tile {} has an unknown {} {}", where, tile.at("id").get<int>(), property, value->dump());
  }
  return parsed;
}

TileMeaning ReadMeaning(const json& tile, const std::string& where) {
  return {NamedProperty(tile, "type", ParseTileType, where), NamedProperty(tile, "spec", ParseTileSpecific, where)};
}

// A tileset entry of the map holds its tiles itself or names a tileset file next to the map.
void ReadTileset(const json& entry, const fs::path& mapDir, const std::string& mapName, GidTable& gids) {
  const auto firstGid = entry.at("firstgid").get<std::uint32_t>();
  json tileset = entry;
  std::string where = mapName;
  if (entry.contains("source")) {
    const fs::path file = mapDir / entry.at("source").get<std::string>();
    where = file.string();
    try {
      tileset = ReadJson(file);
    } catch (const std::exception& e) {
      throw BadMap("tileset " + where + ": " + e.what());
    }
  }
  if (!tileset.contains("tiles")) return;
  for (const json& tile : tileset.at("tiles")) {
    gids[firstGid + tile.at("id").get<std::uint32_t>()] = ReadMeaning(tile, where);
  }
}

GidTable ReadTilesets(const json& map, const fs::path& mapPath) {
  GidTable gids;
  for (const json& entry : map.at("tilesets")) {
    ReadTileset(entry, mapPath.parent_path(), mapPath.string(), gids);
  }
  return gids;
}

// Layers may sit inside group layers, as a designer tidies the editor's layer list.
const json* FindLayer(const json& layers, std::string_view name) {
  for (const json& layer : layers) {
    if (layer.at("name").get<std::string>() == name) return &layer;
    if (layer.at("type").get<std::string>() == "group") {
      if (const json* inner = FindLayer(layer.at("layers"), name)) return inner;
    }
  }
  return nullptr;
}

const json& RequireLayer(const json& map, std::string_view name, std::string_view type) {
  const json* layer = FindLayer(map.at("layers"), name);
  if (layer == nullptr) throw BadMap("no layer \"" + std::string(name) + "\"");
  if (layer->at("type").get<std::string>() != type) {
    throw BadMap("layer \"" + std::string(name) + "\" is not a " + std::string(type));
  }
  return *layer;
}

// The layer's tile ids in Tiled's order: rows from the top, each row from the left.
std::vector<std::uint32_t> ReadGids(const json& map, std::string_view name) {
  const json& layer = RequireLayer(map, name, "tilelayer");
  if (layer.contains("encoding") && layer.at("encoding").get<std::string>() != "csv") {
    throw BadMap("layer \"" + std::string(name) + "\" is compressed; save it with the CSV tile layer format");
  }
  const int width = map.at("width").get<int>();
  const int height = map.at("height").get<int>();
  if (layer.at("width").get<int>() != width || layer.at("height").get<int>() != height ||
      layer.at("data").size() != static_cast<std::size_t>(width) * height) {
    throw BadMap("layer \"" + std::string(name) + "\" does not cover the map");
  }
  std::vector<std::uint32_t> gids;
  gids.reserve(layer.at("data").size());
  for (const json& gid : layer.at("data")) gids.push_back(gid.get<std::uint32_t>() & kGidMask);
  return gids;
}

// Reads one tile layer into cells ordered from the bottom row; `pick` gives a cell's value from its
// tile's meaning, or none where the tile does not fit the layer (counted and logged, then `fallback`).
template <class T, class Pick>
std::vector<T> ReadCells(const json& map, std::string_view layer, const GidTable& gids, T fallback,
                         Pick pick, const std::string& path) {
  const int width = map.at("width").get<int>();
  const int height = map.at("height").get<int>();
  const std::vector<std::uint32_t> data = ReadGids(map, layer);
  std::vector<T> cells(data.size(), fallback);
  int odd = 0;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t gid = data[static_cast<std::size_t>(row) * width + x];
      const auto found = gids.find(gid);
      const std::optional<T> value = pick(gid, found == gids.end() ? TileMeaning{} : found->second);
      if (!value) ++odd;
      cells[static_cast<std::size_t>(height - 1 - row) * width + x] = value.value_or(fallback);
    }
  }
  if (odd > 0) {
    Log::Warn("{}: {} cells of layer \"{}\" hold no fitting tile; read as {}", path, odd, layer, ToString(fallback));
  }
  return cells;
}

std::optional<TileType> PickTerrain(std::uint32_t /*gid*/, const TileMeaning& meaning) { return meaning.type; }

// An empty content cell is NONE; BUILDING only ever comes from placing a building in play.
std::optional<TileSpecific> PickContent(std::uint32_t gid, const TileMeaning& meaning) {
  if (gid == 0) return TileSpecific::NONE;
  if (meaning.spec == TileSpecific::BUILDING) return std::nullopt;
  return meaning.spec;
}

// Converts Tiled's pixel positions (y down from the map's top) to world points.
struct PixelToWorld {
  float tileWidth;
  float tileHeight;
  Vec2 origin;
  int height;

  Vec2 operator()(const json& object) const {
    const float x = object.at("x").get<float>() / tileWidth;
    const float y = static_cast<float>(height) - object.at("y").get<float>() / tileHeight;
    return origin + Vec2{x, y} * StageMap::kCellSize;
  }
};

std::optional<Vec2> FindHero(const json& layers, const PixelToWorld& toWorld) {
  for (const json& layer : layers) {
    const std::string type = layer.at("type").get<std::string>();
    if (type == "group") {
      if (auto hero = FindHero(layer.at("layers"), toWorld)) return hero;
    } else if (type == "objectgroup") {
      for (const json& object : layer.at("objects")) {
        if (object.value("name", "") == "hero") return toWorld(object);
      }
    }
  }
  return std::nullopt;
}

// Spawn points are point objects; anything else in the layer, or a point off the map, is left out.
std::vector<Vec2> ReadSpawns(const json& layer, const PixelToWorld& toWorld, const StageMap& map,
                             const std::string& path) {
  std::vector<Vec2> spawns;
  for (const json& object : layer.at("objects")) {
    const Vec2 point = toWorld(object);
    if (!object.value("point", false) || !map.Contains(map.CellAt(point))) {
      Log::Warn("{}: object {} of layer \"spawns\" is not a point on the map; left out", path,
                object.at("id").get<int>());
      continue;
    }
    spawns.push_back(point);
  }
  if (spawns.empty()) throw BadMap("layer \"spawns\" holds no spawn point");
  return spawns;
}

std::optional<float> NumberProperty(const json& map, std::string_view name) {
  const json* value = FindProperty(map, name);
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<float>();
}

// The limits keep to the map; without all four the camera's centre may go anywhere over the map.
StageMap::CameraLimits ReadCameraLimits(const json& doc, const StageMap& map, const std::string& path) {
  const Vec2 low = map.Origin();
  const Vec2 high = map.CellOrigin({map.Width(), map.Height()});
  const auto minX = NumberProperty(doc, "cameraMinX");
  const auto maxX = NumberProperty(doc, "cameraMaxX");
  const auto minY = NumberProperty(doc, "cameraMinY");
  const auto maxY = NumberProperty(doc, "cameraMaxY");
  if (!minX || !maxX || !minY || !maxY) {
    Log::Warn("{}: camera limits cameraMinX/MaxX/MinY/MaxY missing; the camera keeps to the whole map", path);
    return {low.x, high.x, low.y, high.y};
  }
  StageMap::CameraLimits limits{math::Clamp(*minX, low.x, high.x), math::Clamp(*maxX, low.x, high.x),
                                math::Clamp(*minY, low.y, high.y), math::Clamp(*maxY, low.y, high.y)};
  if (limits.minX > limits.maxX) limits.minX = limits.maxX = 0.5f * (limits.minX + limits.maxX);
  if (limits.minY > limits.maxY) limits.minY = limits.maxY = 0.5f * (limits.minY + limits.maxY);
  if (limits.minX != *minX || limits.maxX != *maxX || limits.minY != *minY || limits.maxY != *maxY) {
    Log::Warn("{}: camera limits reach past the map or cross; brought inside it", path);
  }
  return limits;
}

}  // namespace

StageMap::StageMap(int width, int height, std::vector<TileType> types, std::vector<TileSpecific> specs)
    : width_(width),
      height_(height),
      origin_{-0.5f * kCellSize * static_cast<float>(width), -0.5f * kCellSize * static_cast<float>(height)},
      types_(std::move(types)),
      specs_(std::move(specs)) {}

StageMap::LoadResult StageMap::Load(const std::string& path) {
  try {
    const json doc = ReadJson(path);
    if (!doc.is_object() || doc.value("type", "") != "map" || doc.value("orientation", "") != "orthogonal") {
      throw BadMap("not an orthogonal Tiled map");
    }
    if (doc.value("infinite", false)) throw BadMap("infinite maps are not supported");
    const int width = doc.at("width").get<int>();
    const int height = doc.at("height").get<int>();
    if (width <= 0 || height <= 0) throw BadMap("the map has no cells");

    const GidTable gids = ReadTilesets(doc, path);
    StageMap map(width, height, ReadCells(doc, "terrain", gids, TileType::GRASS, PickTerrain, path),
                 ReadCells(doc, "content", gids, TileSpecific::NONE, PickContent, path));
    const PixelToWorld toWorld{doc.at("tilewidth").get<float>(), doc.at("tileheight").get<float>(), map.origin_,
                               height};
    map.spawnPoints_ = ReadSpawns(RequireLayer(doc, "spawns", "objectgroup"), toWorld, map, path);
    const std::optional<Vec2> hero = FindHero(doc.at("layers"), toWorld);
    if (!hero) throw BadMap("no object named \"hero\"");
    if (!map.Contains(map.CellAt(*hero))) throw BadMap("the hero starts off the map");
    map.heroStart_ = *hero;
    map.camera_ = ReadCameraLimits(doc, map, path);
    return {std::move(map), {}};
  } catch (const std::exception& e) {
    return {std::nullopt, path + ": " + e.what()};
  }
}

bool StageMap::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
}

std::size_t StageMap::Index(Cell cell) const {
  assert(Contains(cell));
  return static_cast<std::size_t>(cell.y) * width_ + cell.x;
}

TileType StageMap::TypeAt(Cell cell) const { return types_[Index(cell)]; }

TileSpecific StageMap::SpecAt(Cell cell) const { return specs_[Index(cell)]; }

std::vector<StageMap::Cell> StageMap::Neighbours(Cell cell) const {
  std::vector<Cell> cells;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Cell next{cell.x + dx, cell.y + dy};
      if ((dx != 0 || dy != 0) && Contains(next)) cells.push_back(next);
    }
  }
  return cells;
}

std::vector<StageMap::Cell> StageMap::CellsWith(TileSpecific spec) const {
  std::vector<Cell> cells;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (specs_[Index({x, y})] == spec) cells.push_back({x, y});
    }
  }
  return cells;
}

StageMap::Cell StageMap::CellAt(Vec2 world) const {
  const Vec2 local = (world - origin_) / kCellSize;
  return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Vec2 StageMap::CellOrigin(Cell cell) const {
  return origin_ + Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} * kCellSize;
}

Vec2 StageMap::CellCentre(Cell cell) const { return CellOrigin(cell) + Vec2{0.5f, 0.5f} * kCellSize; }

}  // namespace nk
