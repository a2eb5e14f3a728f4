/*
 * Reads the defence data file into a DefenceTemplates value, checking as it goes. Load hands the
 * parsed JSON to Read, which checks the version first and then runs a reader for each section; the
 * readers work on a DataReader that knows its place in the file, so a refusal can name the field.
 * A bad value throws, which ends the reading at the first fault, and LoadDataFile turns the
 * outcome into a LoadResult. Names that link sections are checked last, once the sections are
 * filled in.
 */
#include "scenes/DefenceTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/DataReader.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = DataReader::Refused;

// Animation frame families in the atlas are short; a longer count is a typing error.
const Bound kFrames = Range(1, 64);

EffectDef ReadEffect(const DataReader& f) {
  // The values fill EffectDef by position, so their order must match its fields. A braced list is
  // evaluated left to right, so the first bad value in this order is the one reported.
  return {f.Text("sprite"), f.Whole("frames", kFrames), f.Number("fps", Above(0)), f.Number("size", Above(0)),
          f.Number("seconds", Above(0))};
}

ProjectileDef ReadProjectile(const DataReader& f) {
  ProjectileDef p;
  p.sprite = f.Text("sprite");
  p.size = f.Point("size");
  if (f.Has("pivot")) p.pivot = f.Point("pivot");
  p.radius = f.Number("radius", Above(0));
  p.speed = f.Number("speed", Above(0));
  p.area = f.Flag("area");
  p.effect = f.Text("effect");
  p.maxTravel = f.Number("maxTravel", Above(0));
  return p;
}

std::vector<float> ReadHeights(const DataReader& f) {
  const json& list = f.List("muzzleHeights", 7);
  std::vector<float> heights;
  for (size_t i = 0; i < list.size(); ++i) {
    heights.push_back(DataReader::NumberAt(list[i], DataReader::At(f.Name("muzzleHeights"), i), AnyNumber()));
  }
  return heights;
}

TowerDef ReadTower(const DataReader& f, bool wizard) {
  TowerDef t;
  t.fireRate = f.Number("fireRate", Above(0));
  t.rangeRadius = f.Number("rangeRadius", Above(0));
  // Only one branch's fields are read; the other's keep their defaults. So a wizard tower has an
  // empty `projectile`, which CheckReferences skips, and the other towers have 0 beams.
  if (wizard) {
    // A volley ties three beams; fewer would leave the tower short of its role.
    t.beams = f.Whole("beams", Range(3, 64));
    t.beamWidth = f.Number("beamWidth", Above(0));
    t.beamColor = f.Colour("beamColor");
  } else {
    t.projectile = f.Text("projectile");
  }
  t.muzzle = f.Text("muzzle");
  t.muzzleSize = f.Number("muzzleSize", Above(0));
  t.muzzleHeights = ReadHeights(f);
  return t;
}

HeadBarDef ReadBar(const DataReader& f) {
  return {f.Number("width", Above(0)), f.Number("height", Above(0)), f.Number("gap", AtLeast(0)), f.Colour("back"),
          f.Colour("fill")};
}

SoldierDef ReadSoldier(const DataReader& f) {
  SoldierDef s;
  s.speed = f.Number("speed", Above(0));
  s.radius = f.Number("radius", Above(0));
  s.size = f.Number("size", Above(0));
  s.stand = f.Text("stand");
  s.swing = f.Text("swing");
  s.swingFrames = f.Whole("swingFrames", kFrames);
  s.healthBar = ReadBar(f.Object("healthBar"));
  return s;
}

template <class Def, class Read>
std::map<std::string, Def> ReadNamed(const DataReader& root, const std::string& key, Read read) {
  const DataReader group = root.Object(key);
  std::map<std::string, Def> defs;
  // Each entry's reader is named after both group and entry, so a message tells which of several
  // entries is at fault.
  for (const auto& [name, entry] : group.raw().items()) defs.emplace(name, read(DataReader(entry, group.Name(name))));
  if (defs.empty()) throw Refused(key + " must name at least one entry");
  return defs;
}

void ReadBarracks(const DataReader& f, DefenceTemplates& t) {
  t.timeToSpawn = f.Number("timeToSpawn", Above(0));
  const json& posts = f.List("posts", 1);
  for (size_t i = 0; i < posts.size(); ++i) t.posts.push_back(DataReader::PointAt(posts[i], DataReader::At(f.Name("posts"), i)));
}

// Projectiles must name effects that exist, and towers projectiles that exist.
void CheckReferences(const DefenceTemplates& t) {
  for (const auto& [name, p] : t.projectiles) {
    if (!t.effects.contains(p.effect)) throw Refused("projectiles." + name + ".effect names no effect " + p.effect);
  }
  for (const auto& [kind, tower] : t.towers) {
    if (!tower.projectile.empty() && !t.projectiles.contains(tower.projectile)) {
      throw Refused("towers." + kind + ".projectile names no projectile " + tower.projectile);
    }
  }
  // The arrow is needed even when no tower names it, because the hero's shot uses it too.
  if (!t.projectiles.contains("arrow")) throw Refused("projectiles.arrow is missing");
}

DefenceTemplates Read(const json& data) {
  const DataReader root(data, "");
  root.Version(DefenceTemplates::kVersion);
  DefenceTemplates t;
  const DataReader towers = root.Object("towers");
  // Walks the fixed list of kinds rather than the file's keys, so each kind is asked for and an
  // unknown one is not read.
  for (const char* kind : DefenceTemplates::kTowerKinds) {
    // The std::string makes this compare text; two char pointers would compare addresses.
    t.towers.emplace(kind, ReadTower(towers.Object(kind), std::string(kind) == "WIZARD_TOWER"));
  }
  const DataReader range = root.Object("rangeCircle");
  t.rangeSprite = range.Text("sprite");
  t.rangeColor = range.Colour("color");
  t.shotSound = SoundDef::Read(root.Object("shotSound"));
  t.effects = ReadNamed<EffectDef>(root, "effects", ReadEffect);
  t.projectiles = ReadNamed<ProjectileDef>(root, "projectiles", ReadProjectile);
  ReadBarracks(root.Object("barracks"), t);
  t.soldier = ReadSoldier(root.Object("soldier"));
  CheckReferences(t);
  return t;
}

}  // namespace

DefenceTemplates::LoadResult DefenceTemplates::Load(const std::string& path) {
  return LoadDataFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
