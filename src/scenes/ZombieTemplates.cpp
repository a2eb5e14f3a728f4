#include "scenes/ZombieTemplates.h"

#include "scenes/TemplateFields.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/Log.h"

namespace nk {

namespace {

using nlohmann::json;

// A required value that is missing or wrong; caught in Load and turned into its error.
struct BadField : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object, naming each by its path for the error.
class Fields {
 public:
  Fields(const json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) throw BadField(path_ + " must be an object");
  }

  const json& Get(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end()) throw BadField(Name(key) + " is missing");
    return *it;
  }
  std::string Text(const char* key) const {
    const json& v = Get(key);
    if (!v.is_string() || v.get<std::string>().empty()) throw BadField(Name(key) + " must be a non-empty text");
    return v.get<std::string>();
  }
  // A number of at least `min` (strictly above it when `strict`).
  float Number(const char* key, float min, bool strict = false) const {
    const json& v = Get(key);
    if (!v.is_number()) throw BadField(Name(key) + " must be a number");
    const float f = v.get<float>();
    if (strict ? !(f > min) : !(f >= min)) {
      throw BadField(Name(key) + " must be " + (strict ? "above " : "at least ") + FormatNumber(min));
    }
    return f;
  }
  int Whole(const char* key, int min) const {
    const json& v = Get(key);
    if (!v.is_number_integer() || v.get<int>() < min) {
      throw BadField(Name(key) + " must be a whole number of at least " + std::to_string(min));
    }
    return v.get<int>();
  }
  bool Flag(const char* key) const {
    const json& v = Get(key);
    if (!v.is_boolean()) throw BadField(Name(key) + " must be true or false");
    return v.get<bool>();
  }
  Color Colour(const char* key) const {
    const json& v = Get(key);
    if (!v.is_array() || v.size() != 4) throw BadField(Name(key) + " must be [red, green, blue, opacity]");
    for (const json& c : v) {
      if (!c.is_number()) throw BadField(Name(key) + " must hold numbers");
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  }
  const json& List(const char* key, size_t minSize) const {
    const json& v = Get(key);
    if (!v.is_array() || v.size() < minSize) {
      throw BadField(Name(key) + " must be a list of at least " + std::to_string(minSize));
    }
    return v;
  }
  std::string Name(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

 private:
  static std::string FormatNumber(float f) {
    std::ostringstream out;
    out << f;
    return out.str();
  }
  const json& object_;
  std::string path_;
};

std::string At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

HeadBarDef ReadHealthBar(const Fields& root) {
  const Fields f(root.Get("healthBar"), "healthBar");
  HeadBarDef bar;
  bar.width = f.Number("width", 0.0f, true);
  bar.height = f.Number("height", 0.0f, true);
  bar.gap = f.Number("gap", 0.0f);
  bar.back = f.Colour("back");
  bar.fill = f.Colour("fill");
  return bar;
}

DeathEffectDef ReadEffect(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  DeathEffectDef e;
  e.name = f.Text("name");
  e.sprite = f.Text("sprite");
  e.frames = f.Whole("frames", 1);
  e.fps = f.Number("fps", 0.0f, true);
  e.size = f.Number("size", 0.0f, true);
  e.seconds = f.Number("seconds", 0.0f, true);
  return e;
}

ZombieKindDef ReadKind(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  ZombieKindDef k;
  k.name = f.Text("name");
  k.sprite = f.Text("sprite");
  k.frames = f.Whole("frames", 1);
  k.fps = f.Number("fps", 0.0f, true);
  k.animated = f.Flag("animated");
  k.size = f.Number("size", 0.0f, true);
  k.radius = f.Number("radius", 0.0f, true);
  k.mass = f.Number("mass", 0.0f, true);
  k.speed = f.Number("speed", 0.0f);
  k.damage = f.Number("damage", 0.0f);
  k.hpMultiplier = f.Number("hpMultiplier", 0.0f, true);
  k.dmgMultiplier = f.Number("dmgMultiplier", 0.0f);
  const json& effects = f.List("deathEffects", 1);
  for (size_t i = 0; i < effects.size(); ++i) {
    if (!effects[i].is_string()) throw BadField(At(f.Name("deathEffects"), i) + " must be an effect name");
    k.deathEffects.push_back(effects[i].get<std::string>());
  }
  return k;
}

SpawnRowDef ReadRow(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  return {f.Text("kind"), f.Whole("chance", 0), f.Whole("start", 0)};
}

template <class Def>
std::vector<Def> ReadList(const Fields& root, const char* key, size_t minSize,
                          Def (*read)(const json&, const std::string&)) {
  const json& list = root.List(key, minSize);
  std::vector<Def> defs;
  for (size_t i = 0; i < list.size(); ++i) defs.push_back(read(list[i], At(root.Name(key), i)));
  return defs;
}

// Names must point at entries that exist; the ordinary rows' slots should tile the draw.
void CheckReferences(const ZombieTemplates& t) {
  for (size_t k = 0; k < t.kinds.size(); ++k) {
    for (const std::string& effect : t.kinds[k].deathEffects) {
      if (t.FindEffect(effect) == nullptr) throw BadField(At("kinds", k) + ".deathEffects names no effect " + effect);
    }
  }
  for (size_t s = 0; s < t.stages.size(); ++s) {
    int expectedStart = 0;
    for (size_t r = 0; r < t.stages[s].size(); ++r) {
      const SpawnRowDef& row = t.stages[s][r];
      const std::string where = "stages." + std::to_string(s + 1) + "[" + std::to_string(r) + "]";
      if (t.FindKind(row.kind) == nullptr) throw BadField(where + ".kind names no kind " + row.kind);
      if (row.start != expectedStart) Log::Warn("zombies.json: {}.start leaves a gap or overlap in the draw", where);
      expectedStart = row.start + row.chance;
    }
  }
}

ZombieTemplates Read(const json& data) {
  const Fields root(data, "");
  if (root.Whole("version", 1) != ZombieTemplates::kVersion) {
    throw BadField("version must be " + std::to_string(ZombieTemplates::kVersion));
  }
  ZombieTemplates t;
  t.healthBar = ReadHealthBar(root);
  t.deathEffects = ReadList<DeathEffectDef>(root, "deathEffects", 1, ReadEffect);
  t.kinds = ReadList<ZombieKindDef>(root, "kinds", 1, ReadKind);
  const Fields stages(root.Get("stages"), "stages");
  for (int s = 1; s <= ZombieTemplates::kStages; ++s) {
    const std::string key = std::to_string(s);
    t.stages[static_cast<size_t>(s - 1)] = ReadList<SpawnRowDef>(stages, key.c_str(), 5, ReadRow);
  }
  CheckReferences(t);
  return t;
}

}  // namespace

ZombieTemplates::LoadResult ZombieTemplates::Load(const std::string& path) {
  return LoadTemplateFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

const ZombieKindDef* ZombieTemplates::FindKind(const std::string& name) const {
  for (const ZombieKindDef& k : kinds) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

const DeathEffectDef* ZombieTemplates::FindEffect(const std::string& name) const {
  for (const DeathEffectDef& e : deathEffects) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace nk
