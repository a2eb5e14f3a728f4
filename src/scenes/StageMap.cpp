#include "scenes/StageMap.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/DataReader.h"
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

using Fields = DataReader;

const json* FindProperty(const json& owner, std::string_view name) {
  const Fields fields(owner, "");
  if (!fields.Has("properties")) return nullptr;
  const json& properties = fields.List("properties", 0);
  for (size_t i = 0; i < properties.size(); ++i) {
    const Fields p(properties[i], Fields::At("properties", i));
    if (p.Text("name") == name) return &p.raw().at("value");
  }
  return nullptr;
}

// A member name held in a tile's custom property; an unknown name is logged and reads as none.
template <class E>
std::optional<E> NamedProperty(const json& tile, const char* property, std::optional<E> (*parse)(std::string_view),
                               const std::string& where) {
  const json* value = FindProperty(tile, property);
  if (value == nullptr) return std::nullopt;
  const std::string name = Fields::TextAt(*value, std::string("the ") + property + " of a tile");
  const std::optional<E> parsed = parse(name);
  if (!parsed) Log::Warn("{}: tile {} has an unknown {} \"{}\"", where, tile.at("id").get<int>(), property, name);
  return parsed;
}

TileMeaning ReadMeaning(const json& tile, const std::string& where) {
  return {NamedProperty(tile, "type", ParseTileType, where), NamedProperty(tile, "spec", ParseTileSpecific, where)};
}

// A tileset entry of the map holds its tiles itself or names a tileset file next to the map.
void ReadTileset(const json& entry, const fs::path& mapDir, const std::string& mapName, GidTable& gids) {
  const Fields fields(entry, "a tileset");
  const auto firstGid = static_cast<std::uint32_t>(fields.Whole("firstgid", Range(1, kGidMask)));
  json external;
  std::string where = mapName;
  if (fields.Has("source")) {
    const fs::path file = mapDir / fields.Text("source");
    where = file.string();
    try {
      external = DataReader::ReadFile(where);
    } catch (const std::exception& e) {
      throw BadMap("tileset " + where + ": " + e.what());
    }
  }
  const Fields tileset(fields.Has("source") ? external : entry, "tileset");
  if (!tileset.Has("tiles")) return;
  const json& tiles = tileset.List("tiles", 0);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Fields tile(tiles[i], Fields::At(tileset.Name("tiles"), i));
    const auto id = static_cast<std::uint32_t>(tile.Whole("id", Range(0, kGidMask - firstGid)));
    gids[firstGid + id] = ReadMeaning(tile.raw(), where);
  }
}

GidTable ReadTilesets(const json& map, const fs::path& mapPath) {
  GidTable gids;
  for (const json& entry : Fields(map, "").List("tilesets", 0)) {
    ReadTileset(entry, mapPath.parent_path(), mapPath.string(), gids);
  }
  return gids;
}

// The layers of a map or group layer, each an object with a name and a type.
const json& Layers(const json& owner) {
  const json& layers = Fields(owner, "").List("layers", 0);
  for (size_t i = 0; i < layers.size(); ++i) {
    const Fields layer(layers[i], Fields::At("layers", i));
    layer.Text("name");
    layer.Text("type");
  }
  return layers;
}

bool IsGroup(const json& layer) { return layer.at("type") == "group"; }

// Layers may sit inside group layers, as a designer tidies the editor's layer list. The reader
// refuses documents nested deep enough to exhaust this recursion.
const json* FindLayer(const json& owner, std::string_view name) {
  for (const json& layer : Layers(owner)) {
    if (layer.at("name") == std::string(name)) return &layer;
    if (IsGroup(layer)) {
      if (const json* inner = FindLayer(layer, name)) return inner;
    }
  }
  return nullptr;
}

const json& RequireLayer(const json& map, std::string_view name, std::string_view type) {
  const json* layer = FindLayer(map, name);
  if (layer == nullptr) throw BadMap("no layer \"" + std::string(name) + "\"");
  if (layer->at("type") != std::string(type)) {
    throw BadMap("layer \"" + std::string(name) + "\" is not a " + std::string(type));
  }
  return *layer;
}

// The layer's tile ids in Tiled's order: rows from the top, each row from the left.
std::vector<std::uint32_t> ReadGids(const json& map, std::string_view name) {
  const Fields layer(RequireLayer(map, name, "tilelayer"), "layer \"" + std::string(name) + "\"");
  if (layer.Has("encoding") && layer.Text("encoding") != "csv") {
    throw BadMap("layer \"" + std::string(name) + "\" is compressed; save it with the CSV tile layer format");
  }
  const Fields doc(map, "");
  const int width = doc.Whole("width", AtLeast(1));
  const int height = doc.Whole("height", AtLeast(1));
  const json& data = layer.List("data", 0);
  if (layer.Whole("width", AtLeast(1)) != width || layer.Whole("height", AtLeast(1)) != height ||
      data.size() != static_cast<std::size_t>(width) * height) {
    throw BadMap("layer \"" + std::string(name) + "\" does not cover the map");
  }
  std::vector<std::uint32_t> gids;
  gids.reserve(data.size());
  for (const json& gid : data) {
    // Tile ids are unsigned 32-bit numbers; the flip flags live in their top bits.
    if (!gid.is_number_unsigned() || gid.get<std::uint64_t>() > UINT32_MAX) {
      throw BadMap(layer.Name("data") + " holds an entry that is not a tile id from 0 to 4294967295");
    }
    gids.push_back(static_cast<std::uint32_t>(gid.get<std::uint64_t>()) & kGidMask);
  }
  return gids;
}

// Reads one tile layer into cells ordered from the bottom row; `pick` gives a cell's value from its
// tile's meaning, or none where the tile does not fit the layer (counted and logged, then `fallback`).
template <class T, class Pick>
std::vector<T> ReadCells(const json& map, std::string_view layer, const GidTable& gids, T fallback,
                         Pick pick, const std::string& path) {
  const std::vector<std::uint32_t> data = ReadGids(map, layer);
  const int width = map.at("width").get<int>();
  const int height = map.at("height").get<int>();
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

  Vec2 operator()(const Fields& object) const {
    const float x = object.Number("x", AnyNumber()) / tileWidth;
    const float y = static_cast<float>(height) - object.Number("y", AnyNumber()) / tileHeight;
    return origin + Vec2{x, y} * StageMap::kCellSize;
  }
};

// Compared in world units: a point far off the map has no cell an int can count to.
bool OnMap(const StageMap& map, Vec2 point) {
  const Vec2 low = map.Origin();
  const Vec2 high = map.CellOrigin({map.Width(), map.Height()});
  return point.x >= low.x && point.y >= low.y && point.x < high.x && point.y < high.y;
}

// Whether `owner` holds `value` under `key`; a value of another type is simply not equal.
bool Holds(const json& owner, const char* key, const json& value) {
  const auto found = owner.find(key);
  return found != owner.end() && *found == value;
}

// The objects of an object layer, each checked to be an object.
std::vector<Fields> Objects(const json& layer, const std::string& where) {
  const Fields fields(layer, where);
  const json& list = fields.List("objects", 0);
  std::vector<Fields> objects;
  for (size_t i = 0; i < list.size(); ++i) objects.emplace_back(list[i], Fields::At(fields.Name("objects"), i));
  return objects;
}

std::optional<Vec2> FindHero(const json& owner, const PixelToWorld& toWorld) {
  for (const json& layer : Layers(owner)) {
    if (IsGroup(layer)) {
      if (auto hero = FindHero(layer, toWorld)) return hero;
    } else if (layer.at("type") == "objectgroup") {
      for (const Fields& object : Objects(layer, "layer \"" + layer.at("name").get<std::string>() + "\"")) {
        if (Holds(object.raw(), "name", "hero")) return toWorld(object);
      }
    }
  }
  return std::nullopt;
}

// Spawn points are point objects; anything else in the layer, or a point off the map, is left out.
std::vector<Vec2> ReadSpawns(const json& layer, const PixelToWorld& toWorld, const StageMap& map,
                             const std::string& path) {
  std::vector<Vec2> spawns;
  for (const Fields& object : Objects(layer, "layer \"spawns\"")) {
    const Vec2 point = toWorld(object);
    if (!Holds(object.raw(), "point", true) || !OnMap(map, point)) {
      Log::Warn("{}: {} is not a point on the map; left out", path, object.path());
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
  return Fields::NumberAt(*value, "property " + std::string(name), AnyNumber());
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
    const json doc = DataReader::ReadFile(path);
    if (!doc.is_object() || !Holds(doc, "type", "map") || !Holds(doc, "orientation", "orthogonal")) {
      throw BadMap("not an orthogonal Tiled map");
    }
    if (Holds(doc, "infinite", true)) throw BadMap("infinite maps are not supported");
    const Fields fields(doc, "");
    const int width = fields.Whole("width", AtLeast(1));
    const int height = fields.Whole("height", AtLeast(1));

    const GidTable gids = ReadTilesets(doc, path);
    StageMap map(width, height, ReadCells(doc, "terrain", gids, TileType::GRASS, PickTerrain, path),
                 ReadCells(doc, "content", gids, TileSpecific::NONE, PickContent, path));
    const PixelToWorld toWorld{fields.Number("tilewidth", Above(0)), fields.Number("tileheight", Above(0)),
                               map.origin_, height};
    map.spawnPoints_ = ReadSpawns(RequireLayer(doc, "spawns", "objectgroup"), toWorld, map, path);
    const std::optional<Vec2> hero = FindHero(doc, toWorld);
    if (!hero) throw BadMap("no object named \"hero\"");
    if (!OnMap(map, *hero)) throw BadMap("the hero starts off the map");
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
