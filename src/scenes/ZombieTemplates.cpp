/*
 * Turns the zombie JSON into a ZombieTemplates value in two passes: the values are read field by
 * field against their ranges, then the names that link the tables are checked. Load hands Read to
 * LoadDataFile, and Read fills the tables through small readers, the lists among them sharing
 * ReadList. Entry readers carry the path of their entry, so a refusal can name the place.
 * CheckReferences comes last because it looks names up in the finished lists.
 */
#include "scenes/ZombieTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/DataReader.h"
#include "platform/Log.h"

namespace nk {

namespace {

using nlohmann::json;

using Refused = DataReader::Refused;
using Fields = DataReader;

// Animation frame families in the atlas are short; a longer count is a typing error.
const Bound kFrames = Range(1, 64);
// Draw weights: small enough that a stage's rows never overflow their sums.
const Bound kWeight = Range(0, 10000);

HeadBarDef ReadHealthBar(const Fields& root) {
  const Fields f = root.Object("healthBar");
  HeadBarDef bar;
  bar.width = f.Number("width", Above(0));
  bar.height = f.Number("height", Above(0));
  bar.gap = f.Number("gap", AtLeast(0));
  bar.back = f.Colour("back");
  bar.fill = f.Colour("fill");
  return bar;
}

DeathEffectDef ReadEffect(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  DeathEffectDef e;
  e.name = f.Text("name");
  e.sprite = f.Text("sprite");
  e.frames = f.Whole("frames", kFrames);
  e.fps = f.Number("fps", Above(0));
  e.size = f.Number("size", Above(0));
  e.seconds = f.Number("seconds", Above(0));
  return e;
}

// Effect names are only collected here, since one kind cannot see the effect list; CheckReferences
// resolves them later. Speed, damage and dmgMultiplier may be 0, hpMultiplier may not.
ZombieKindDef ReadKind(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  ZombieKindDef k;
  k.name = f.Text("name");
  k.sprite = f.Text("sprite");
  k.frames = f.Whole("frames", kFrames);
  k.fps = f.Number("fps", Above(0));
  k.animated = f.Flag("animated");
  k.size = f.Number("size", Above(0));
  k.radius = f.Number("radius", Above(0));
  k.mass = f.Number("mass", Above(0));
  k.speed = f.Number("speed", AtLeast(0));
  k.damage = f.Number("damage", AtLeast(0));
  k.hpMultiplier = f.Number("hpMultiplier", Above(0));
  k.dmgMultiplier = f.Number("dmgMultiplier", AtLeast(0));
  k.walksThroughSoldiers = f.Flag("walksThroughSoldiers");
  const json& effects = f.List("deathEffects", 1);
  for (size_t i = 0; i < effects.size(); ++i) {
    k.deathEffects.push_back(Fields::TextAt(effects[i], Fields::At(f.Name("deathEffects"), i)));
  }
  return k;
}

// The braces fill SpawnRowDef by position, so this order must follow its members. Swapping chance
// and start would still compile, as both are ints.
SpawnRowDef ReadRow(const json& entry, const std::string& path) {
  const Fields f(entry, path);
  return {f.Text("kind"), f.Whole("chance", kWeight), f.Whole("start", kWeight)};
}

// Each element goes to the given reader with its own path for messages. Entries keep the file's
// order, so an index here is the index in the file.
template <class Def>
std::vector<Def> ReadList(const Fields& root, const std::string& key, size_t minSize,
                          Def (*read)(const json&, const std::string&)) {
  const json& list = root.List(key, minSize);
  std::vector<Def> defs;
  for (size_t i = 0; i < list.size(); ++i) defs.push_back(read(list[i], Fields::At(root.Name(key), i)));
  return defs;
}

// Names must point at entries that exist; the ordinary rows' slots should tile the draw.
void CheckReferences(const ZombieTemplates& t) {
  for (size_t k = 0; k < t.kinds.size(); ++k) {
    for (const std::string& effect : t.kinds[k].deathEffects) {
      if (t.FindEffect(effect) == nullptr) throw Refused(Fields::At("kinds", k) + ".deathEffects names no effect " + effect);
    }
  }
  for (size_t s = 0; s < t.stages.size(); ++s) {
    int expectedStart = 0;
    for (size_t r = 0; r < t.stages[s].size(); ++r) {
      const SpawnRowDef& row = t.stages[s][r];
      const std::string where = "stages." + std::to_string(s + 1) + "[" + std::to_string(r) + "]";
      if (t.FindKind(row.kind) == nullptr) throw Refused(where + ".kind names no kind " + row.kind);
      // Only a warning, the table still loads. Start 0 with chance 30, then start 30 with chance
      // 20, pass quietly; a third row starting at 60 instead of 50 is reported.
      if (row.start != expectedStart) Log::Warn("zombies.json: {}.start leaves a gap or overlap in the draw", where);
      // Continues from the row's own start, so one misplaced row does not make every later row
      // report too.
      expectedStart = row.start + row.chance;
    }
  }
}

ZombieTemplates Read(const json& data) {
  const Fields root(data, "");
  root.Version(ZombieTemplates::kVersion);
  ZombieTemplates t;
  t.healthBar = ReadHealthBar(root);
  t.hitSound = SoundDef::Read(root.Object("hitSound"));
  t.deathEffects = ReadList<DeathEffectDef>(root, "deathEffects", 1, ReadEffect);
  t.kinds = ReadList<ZombieKindDef>(root, "kinds", 1, ReadKind);
  const Fields stages = root.Object("stages");
  for (int s = 1; s <= ZombieTemplates::kStages; ++s) {
    const std::string key = std::to_string(s);
    t.stages[static_cast<size_t>(s - 1)] = ReadList<SpawnRowDef>(stages, key, 5, ReadRow);
  }
  CheckReferences(t);
  return t;
}

}  // namespace

ZombieTemplates::LoadResult ZombieTemplates::Load(const std::string& path) {
  return LoadDataFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

// Null for an unknown name; the first entry wins if a name repeats. The pointer aims into kinds
// and is valid only while that vector lives unchanged.
const ZombieKindDef* ZombieTemplates::FindKind(const std::string& name) const {
  for (const ZombieKindDef& k : kinds) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

// Follows the same rules as FindKind, with the pointer aiming into deathEffects.
const DeathEffectDef* ZombieTemplates::FindEffect(const std::string& name) const {
  for (const DeathEffectDef& e : deathEffects) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace nk
