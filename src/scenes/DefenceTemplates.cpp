#include "scenes/DefenceTemplates.h"

#include <nlohmann/json.hpp>

#include "scenes/TemplateFields.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = TemplateFields::Refused;

std::string At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

EffectDef ReadEffect(const TemplateFields& f) {
  return {f.Text("sprite"), f.Whole("frames", 1), f.Number("fps", 0.0f), f.Number("size", 0.0f),
          f.Number("seconds", 0.0f)};
}

ProjectileDef ReadProjectile(const TemplateFields& f) {
  ProjectileDef p;
  p.sprite = f.Text("sprite");
  p.size = f.Point("size");
  if (f.Has("pivot")) p.pivot = f.Point("pivot");
  p.radius = f.Number("radius", 0.0f);
  p.speed = f.Number("speed", 0.0f);
  p.area = f.Flag("area");
  p.effect = f.Text("effect");
  p.maxTravel = f.Number("maxTravel", 0.0f);
  return p;
}

std::vector<float> ReadHeights(const TemplateFields& f) {
  const json& list = f.List("muzzleHeights", 7);
  std::vector<float> heights;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_number()) throw Refused(At(f.Name("muzzleHeights"), i) + " must be a number");
    heights.push_back(list[i].get<float>());
  }
  return heights;
}

TowerDef ReadTower(const TemplateFields& f, bool wizard) {
  TowerDef t;
  t.fireRate = f.Number("fireRate", 0.0f);
  t.rangeRadius = f.Number("rangeRadius", 0.0f);
  if (wizard) {
    // A volley ties three beams; fewer would leave the tower short of its role.
    t.beams = f.Whole("beams", 3);
    t.beamWidth = f.Number("beamWidth", 0.0f);
    t.beamColor = f.Colour("beamColor");
  } else {
    t.projectile = f.Text("projectile");
  }
  t.muzzle = f.Text("muzzle");
  t.muzzleSize = f.Number("muzzleSize", 0.0f);
  t.muzzleHeights = ReadHeights(f);
  return t;
}

HeadBarDef ReadBar(const TemplateFields& f) {
  return {f.Number("width", 0.0f), f.Number("height", 0.0f), f.Number("gap", 0.0f, true), f.Colour("back"),
          f.Colour("fill")};
}

SoldierDef ReadSoldier(const TemplateFields& f) {
  SoldierDef s;
  s.speed = f.Number("speed", 0.0f);
  s.radius = f.Number("radius", 0.0f);
  s.size = f.Number("size", 0.0f);
  s.stand = f.Text("stand");
  s.swing = f.Text("swing");
  s.swingFrames = f.Whole("swingFrames", 1);
  s.healthBar = ReadBar(f.Object("healthBar"));
  return s;
}

template <class Def, class Read>
std::map<std::string, Def> ReadNamed(const TemplateFields& root, const std::string& key, Read read) {
  const TemplateFields group = root.Object(key);
  std::map<std::string, Def> defs;
  for (const auto& [name, entry] : group.raw().items()) defs.emplace(name, read(TemplateFields(entry, group.Name(name))));
  if (defs.empty()) throw Refused(key + " must name at least one entry");
  return defs;
}

void ReadBarracks(const TemplateFields& f, DefenceTemplates& t) {
  t.timeToSpawn = f.Number("timeToSpawn", 0.0f);
  const json& posts = f.List("posts", 1);
  for (size_t i = 0; i < posts.size(); ++i) t.posts.push_back(TemplateFields::PointAt(posts[i], At(f.Name("posts"), i)));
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
  if (!t.projectiles.contains("arrow")) throw Refused("projectiles.arrow is missing");
}

DefenceTemplates Read(const json& data) {
  const TemplateFields root(data, "");
  if (root.Whole("version", 1) != DefenceTemplates::kVersion) {
    throw Refused("version must be " + std::to_string(DefenceTemplates::kVersion));
  }
  DefenceTemplates t;
  const TemplateFields towers = root.Object("towers");
  for (const char* kind : DefenceTemplates::kTowerKinds) {
    t.towers.emplace(kind, ReadTower(towers.Object(kind), std::string(kind) == "WIZARD_TOWER"));
  }
  const TemplateFields range = root.Object("rangeCircle");
  t.rangeSprite = range.Text("sprite");
  t.rangeColor = range.Colour("color");
  t.effects = ReadNamed<EffectDef>(root, "effects", ReadEffect);
  t.projectiles = ReadNamed<ProjectileDef>(root, "projectiles", ReadProjectile);
  ReadBarracks(root.Object("barracks"), t);
  t.soldier = ReadSoldier(root.Object("soldier"));
  CheckReferences(t);
  return t;
}

}  // namespace

DefenceTemplates::LoadResult DefenceTemplates::Load(const std::string& path) {
  return LoadTemplateFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
