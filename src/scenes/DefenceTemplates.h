#pragma once
// The defence data of assets/templates/defences.json: each tower kind's fire rate, range, muzzle
// and projectile (or beams), the projectiles and their impact effects, the barracks' spawn time
// and posts, and the soldier. Load checks every value and refuses the file with a message naming
// it and the field.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "scenes/HeadHealthBar.h"
#include "scenes/SoundDef.h"

namespace nk {

struct EffectDef {
  std::string sprite;  // frame family: sprite.0 .. sprite.<frames-1>
  int frames = 1;
  float fps = 12.0f;
  float size = 1.0f;     // world units
  float seconds = 0.5f;  // lifetime
};

struct ProjectileDef {
  std::string sprite;
  Vec2 size{0.25f, 0.75f};  // world units
  Vec2 pivot{0.5f, 0.5f};
  float radius = 0.15f;     // contact circle
  float speed = 5.0f;
  bool area = false;
  std::string effect;       // a name of the effect list
  float maxTravel = 60.0f;
};

struct TowerDef {
  float fireRate = 2.0f;
  float rangeRadius = 5.0f;
  std::string projectile;   // empty for the wizard tower
  int beams = 0;            // wizard tower only
  float beamWidth = 0.1f;
  Color beamColor = Color::White();
  std::string muzzle;       // sprite family: muzzle.1 .. muzzle.7
  float muzzleSize = 1.5f;  // world units
  std::vector<float> muzzleHeights;  // per level, above the tower's position
};

struct SoldierDef {
  float speed = 1.5f;
  float radius = 0.25f;
  float size = 0.875f;
  std::string stand;
  std::string swing;  // frame family
  int swingFrames = 1;
  HeadBarDef healthBar;
};

class DefenceTemplates {
 public:
  static constexpr int kVersion = 1;
  static inline const char* const kTowerKinds[] = {"BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER"};

  struct LoadResult;
  // Never throws; a bad file gives an error naming the file and the field.
  static LoadResult Load(const std::string& path);

  std::map<std::string, TowerDef> towers;  // by building kind name
  std::string rangeSprite;
  Color rangeColor = Color::White();
  SoundDef shotSound;  // every tower's shot or volley
  std::map<std::string, ProjectileDef> projectiles;
  std::map<std::string, EffectDef> effects;
  float timeToSpawn = 30.0f;
  std::vector<Vec2> posts;  // around the barracks' position
  SoldierDef soldier;
};

struct DefenceTemplates::LoadResult {
  std::optional<DefenceTemplates> templates;
  std::string error;  // empty when the file loaded
};

}  // namespace nk
