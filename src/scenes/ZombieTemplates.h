#pragma once
// The zombie data of assets/templates/zombies.json: the kinds (look, body, speed, damage and
// health factors, death effects), the death effects, the health bar and each stage's spawn table.
// Load checks every required value and refuses the file with a message naming it and the field.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "scenes/HeadHealthBar.h"
#include "scenes/SoundDef.h"

namespace nk {

struct DeathEffectDef {
  std::string name;
  std::string sprite;  // frame family: sprite.0 .. sprite.<frames-1>
  int frames = 1;
  float fps = 10.0f;
  float size = 1.0f;     // world units
  float seconds = 0.5f;  // lifetime
};

struct ZombieKindDef {
  std::string name;
  std::string sprite;  // walk frame family
  int frames = 1;
  float fps = 6.0f;
  bool animated = true;  // false: the body rocks instead of being mirrored
  float size = 1.0f;     // drawn width and height, world units
  float radius = 0.3f;   // body circle, world units
  float mass = 1.0f;
  float speed = 1.0f;
  float damage = 1.0f;
  float hpMultiplier = 1.0f;
  float dmgMultiplier = 1.0f;
  // Walks on through a squad instead of being held by it, trading blows on the way (the bosses).
  bool walksThroughSoldiers = false;
  std::vector<std::string> deathEffects;  // names from the effect list
};

struct SpawnRowDef {
  std::string kind;
  int chance = 0;
  int start = 0;
};

class ZombieTemplates {
 public:
  static constexpr int kVersion = 1;
  static constexpr int kStages = 4;

  struct LoadResult;
  // Never throws; a bad file gives an error naming the file and the field.
  static LoadResult Load(const std::string& path);

  HeadBarDef healthBar;
  SoundDef hitSound;  // a hit that a zombie survives
  std::vector<DeathEffectDef> deathEffects;
  std::vector<ZombieKindDef> kinds;
  // Spawn table of stages 1 to 4 (index 0 is stage 1), rows in the order of their roles.
  std::array<std::vector<SpawnRowDef>, kStages> stages;

  const ZombieKindDef* FindKind(const std::string& name) const;
  const DeathEffectDef* FindEffect(const std::string& name) const;
};

struct ZombieTemplates::LoadResult {
  std::optional<ZombieTemplates> templates;
  std::string error;  // empty when the file loaded
};

}  // namespace nk
