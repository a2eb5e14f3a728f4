#include "scenes/BuildingCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace nk {

namespace {

using nlohmann::json;

bool IsUpgradable(BuildingType t) { return t != BuildingType::CASTLE && t != BuildingType::GREAT_HALL; }
bool IsProducer(BuildingType t) { return t == BuildingType::LUMBER || t == BuildingType::CRYSTAL_MINE; }

// Reads fields and keeps the first problem, named by its path in the file.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void Fail(const std::string& path, const std::string& problem) {
    if (!failed()) error_ = file_ + ": " + path + ": " + problem;
  }

  const json* Field(const json& object, const std::string& path, const char* key) {
    if (!object.is_object() || !object.contains(key)) {
      Fail(Join(path, key), "is missing");
      return nullptr;
    }
    return &object.at(key);
  }

  const json* Object(const json& object, const std::string& path, const char* key) {
    const json* v = Field(object, path, key);
    if (v != nullptr && !v->is_object()) Fail(Join(path, key), "must be an object");
    return failed() ? nullptr : v;
  }

  float Number(const json& object, const std::string& path, const char* key, float lo, float hi) {
    const json* v = Field(object, path, key);
    if (v == nullptr) return lo;
    if (!v->is_number() || v->get<double>() < lo || v->get<double>() > hi) {
      Fail(Join(path, key), "must be a number from " + Text(lo) + " to " + Text(hi));
      return lo;
    }
    return v->get<float>();
  }

  int Int(const json& object, const std::string& path, const char* key, int lo, int hi) {
    const json* v = Field(object, path, key);
    if (v == nullptr) return lo;
    if (!v->is_number_integer() || v->get<long long>() < lo || v->get<long long>() > hi) {
      Fail(Join(path, key), "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
      return lo;
    }
    return v->get<int>();
  }

  std::string String(const json& object, const std::string& path, const char* key) {
    const json* v = Field(object, path, key);
    if (v == nullptr) return {};
    if (!v->is_string() || v->get<std::string>().empty()) {
      Fail(Join(path, key), "must be a text");
      return {};
    }
    return v->get<std::string>();
  }

  // Two numbers [x, y], each from lo to hi.
  std::array<float, 2> Pair(const json& object, const std::string& path, const char* key, float lo, float hi,
                            bool whole = false) {
    const json* v = Field(object, path, key);
    if (v == nullptr) return {lo, lo};
    const auto good = [&](const json& e) {
      return (whole ? e.is_number_integer() : e.is_number()) && e.get<double>() >= lo && e.get<double>() <= hi;
    };
    if (!v->is_array() || v->size() != 2 || !good((*v)[0]) || !good((*v)[1])) {
      Fail(Join(path, key), std::string("must be two ") + (whole ? "whole numbers" : "numbers") + " from " + Text(lo) +
                                " to " + Text(hi));
      return {lo, lo};
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  }

  Vec2 Vector(const json& object, const std::string& path, const char* key, float lo, float hi) {
    const auto p = Pair(object, path, key, lo, hi);
    return {p[0], p[1]};
  }

  std::vector<std::string> Strings(const json& object, const std::string& path, const char* key, size_t count) {
    const json* v = Field(object, path, key);
    if (v == nullptr) return {};
    std::vector<std::string> out;
    if (v->is_array() && v->size() == count) {
      for (const json& e : *v) {
        if (e.is_string() && !e.get<std::string>().empty()) out.push_back(e.get<std::string>());
      }
    }
    if (out.size() != count) Fail(Join(path, key), "must be " + std::to_string(count) + " sprite names");
    return out;
  }

 private:
  static std::string Join(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }
  static std::string Text(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }

  std::string file_;
  std::string error_;
};

BuildingKindDef ReadKind(Reader& r, const json& kinds, BuildingType type) {
  BuildingKindDef def;
  def.type = type;
  const std::string name(ToString(type));
  const json* k = r.Object(kinds, "kinds", name.c_str());
  if (k == nullptr) return def;
  const std::string path = "kinds." + name;
  def.name = r.String(*k, path, "name");
  const auto cells = r.Pair(*k, path, "footprint", 1, 5, true);
  def.footprint = {static_cast<int>(cells[0]), static_cast<int>(cells[1])};
  def.tileOffset = r.Vector(*k, path, "tileOffset", -5.0f, 5.0f);
  def.placeOffset = r.Vector(*k, path, "placeOffset", -5.0f, 5.0f);
  def.placingRadius = r.Number(*k, path, "placingRadius", 0.05f, 5.0f);
  def.visualSize = r.Vector(*k, path, "visualSize", 0.1f, 10.0f);
  def.visualPivot = r.Vector(*k, path, "visualPivot", 0.0f, 1.0f);
  def.visuals = r.Strings(*k, path, "visuals", BuildingCatalog::kLevels);
  const auto price = r.Pair(*k, path, "buildPrice", 0, 1000000, true);
  def.buildPrice = {static_cast<int32_t>(price[0]), static_cast<int32_t>(price[1])};
  if (!IsUpgradable(type)) def.health = r.Number(*k, path, "health", 1.0f, 100000.0f);
  if (IsUpgradable(type)) def.figureLabel = r.String(*k, path, "figureLabel");
  if (IsProducer(type)) {
    if (const json* producer = r.Object(*k, path, "producer")) {
      def.timeToProduce = r.Number(*producer, path + ".producer", "timeToProduce", 0.1f, 600.0f);
    }
  }
  return def;
}

void ReadShared(Reader& r, const json& doc, BuildingCatalog& catalog) {
  if (const json* p = r.Object(doc, "", "pickup")) {
    catalog.pickup.woodIcon = r.String(*p, "pickup", "woodIcon");
    catalog.pickup.crystalIcon = r.String(*p, "pickup", "crystalIcon");
    catalog.pickup.iconSize = r.Number(*p, "pickup", "iconSize", 0.05f, 5.0f);
    // It must outlive its one-second fade.
    catalog.pickup.lifetime = r.Number(*p, "pickup", "lifetime", 1.0f, 10.0f);
  }
  if (const json* e = r.Object(doc, "", "placeEffect")) {
    catalog.placeEffect.sprite = r.String(*e, "placeEffect", "sprite");
    catalog.placeEffect.frames = r.Int(*e, "placeEffect", "frames", 1, 32);
    catalog.placeEffect.seconds = r.Number(*e, "placeEffect", "seconds", 0.05f, 10.0f);
    catalog.placeEffect.sizePerCell = r.Number(*e, "placeEffect", "sizePerCell", 0.1f, 10.0f);
  }
}

}  // namespace

BuildingCatalog::LoadResult BuildingCatalog::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

BuildingCatalog::LoadResult BuildingCatalog::Parse(const std::string& text, const std::string& file) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return {std::nullopt, file + ": is not a JSON object"};
  Reader r(file);
  if (r.Int(doc, "", "version", kVersion, kVersion); r.failed()) return {std::nullopt, r.error()};
  BuildingCatalog catalog;
  if (const json* kinds = r.Object(doc, "", "kinds")) {
    for (BuildingType type : kBuildingTypes) catalog.kinds[static_cast<size_t>(type)] = ReadKind(r, *kinds, type);
  }
  ReadShared(r, doc, catalog);
  if (r.failed()) return {std::nullopt, r.error()};
  return {std::move(catalog), ""};
}

}  // namespace nk
