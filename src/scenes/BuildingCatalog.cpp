/*
 * Turns the building templates' JSON into a BuildingCatalog. Load and Parse pass Read to the
 * shared loaders, so files and ready text go through the same checks. Read takes the version
 * first, then one entry per building kind, then the shared pickup and effect data. A list of the
 * wrong length throws Refused, which leaves Read before a partly filled catalog can be returned.
 */
#include "scenes/BuildingCatalog.h"

#include <nlohmann/json.hpp>

#include "core/BuildingKinds.h"
#include "platform/DataReader.h"

namespace nk {

namespace {

using nlohmann::json;

bool IsProducer(BuildingType t) { return t == BuildingType::LUMBER || t == BuildingType::CRYSTAL_MINE; }

using Refused = DataReader::Refused;

// Two numbers [x, y], each within `bound`; whole ones for cell counts.
std::array<float, 2> Pair(const DataReader& f, const std::string& key, Bound bound, bool whole = false) {
  const json& value = f.List(key, 0);
  // The length is settled before the loop indexes elements 0 and 1.
  if (value.size() != 2) throw Refused(f.Name(key) + " must be [x, y]");
  std::array<float, 2> pair{};
  for (size_t i = 0; i < 2; ++i) {
    const std::string where = DataReader::At(f.Name(key), i);
    pair[i] = whole ? static_cast<float>(DataReader::WholeAt(value[i], where, bound))
                    : DataReader::NumberAt(value[i], where, bound);
  }
  return pair;
}

Vec2 Vector(const DataReader& f, const std::string& key, Bound bound) {
  const auto p = Pair(f, key, bound);
  return {p[0], p[1]};
}

// Element i is the sprite of level i + 1, so a list shorter or longer than `count` is refused, not
// padded or cut.
std::vector<std::string> Sprites(const DataReader& f, const std::string& key, size_t count) {
  const json& value = f.List(key, 0);
  if (value.size() != count) throw Refused(f.Name(key) + " must be " + std::to_string(count) + " sprite names");
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) out.push_back(DataReader::TextAt(value[i], DataReader::At(f.Name(key), i)));
  return out;
}

BuildingKindDef ReadKind(const DataReader& kinds, BuildingType type) {
  // The entry's key is the enum's ToString name, so changing that string also means changing the
  // data file.
  const DataReader k = kinds.Object(std::string(ToString(type)));
  BuildingKindDef def;
  def.type = type;
  def.name = k.Text("name");
  def.tileOffset = Vector(k, "tileOffset", Range(-5, 5));
  def.placeOffset = Vector(k, "placeOffset", Range(-5, 5));
  def.placingRadius = k.Number("placingRadius", Range(0.05, 5));
  def.visualSize = Vector(k, "visualSize", Range(0.1, 10));
  def.visualPivot = Vector(k, "visualPivot", Range(0, 1));
  def.visuals = Sprites(k, "visuals", BuildingCatalog::kLevels);
  // Pair carries whole numbers as floats. Up to 1,000,000 they stay below 2^24 (16,777,216), where
  // a float is exact, so the casts back lose nothing; a bound above that could.
  const auto price = Pair(k, "buildPrice", Range(0, 1000000), true);
  def.buildPrice = {static_cast<int32_t>(price[0]), static_cast<int32_t>(price[1])};
  // Values a kind does not use are not asked for, and `def` keeps its defaults: health 0, an empty
  // label, a cycle of 0.
  if (!IsUpgradable(type)) def.health = k.Number("health", Range(1, 100000));
  if (IsUpgradable(type)) def.figureLabel = k.Text("figureLabel");
  if (IsProducer(type)) def.timeToProduce = k.Object("producer").Number("timeToProduce", Range(0.1, 600));
  return def;
}

void ReadShared(const DataReader& doc, BuildingCatalog& catalog) {
  const DataReader p = doc.Object("pickup");
  catalog.pickup.woodIcon = p.Text("woodIcon");
  catalog.pickup.crystalIcon = p.Text("crystalIcon");
  catalog.pickup.iconSize = p.Number("iconSize", Range(0.05, 5));
  // It must outlive its one-second fade.
  catalog.pickup.lifetime = p.Number("lifetime", Range(1, 10));
  const DataReader e = doc.Object("placeEffect");
  catalog.placeEffect.sprite = e.Text("sprite");
  catalog.placeEffect.frames = e.Whole("frames", Range(1, 32));
  catalog.placeEffect.seconds = e.Number("seconds", Range(0.05, 10));
  catalog.placeEffect.sizePerCell = e.Number("sizePerCell", Range(0.1, 10));
}

BuildingCatalog Read(const json& data) {
  const DataReader doc(data, "");
  doc.Version(BuildingCatalog::kVersion);
  BuildingCatalog catalog;
  const DataReader kinds = doc.Object("kinds");
  // The enum value is the array index, as in Kind(), so the order of entries in the file does not
  // matter but the values must stay below 8.
  for (BuildingType type : kBuildingTypes) catalog.kinds[static_cast<size_t>(type)] = ReadKind(kinds, type);
  ReadShared(doc, catalog);
  return catalog;
}

}  // namespace

BuildingCatalog::LoadResult BuildingCatalog::Load(const std::string& path) {
  return LoadDataFile<LoadResult>(path, Read);
}

BuildingCatalog::LoadResult BuildingCatalog::Parse(const std::string& text, const std::string& file) {
  return LoadDataText<LoadResult>(text, file, Read);
}

}  // namespace nk
