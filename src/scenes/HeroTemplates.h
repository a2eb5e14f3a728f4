#pragma once
// The hero's data of assets/templates/hero.json: walking speed, health, the arrow's start point,
// the look and its animator, the health bar, the death effect, the two sticks and the camera.
// Load checks every value and refuses the file with a message naming it and the field. The
// arrow itself is a projectile of defences.json.
#include <optional>
#include <string>

#include "hero/Joystick.h"
#include "platform/AnimatorController.h"
#include "platform/Math.h"

namespace nk {

struct HeroBodyDef {
  float speed = 250.0f;  // × the 0.02 s physics step: 5 units per second
  float maxHp = 100.0f;
  float timeToDie = 5.0f;
  float radius = 0.3f;  // contact circle, world units
  float mass = 1.5f;    // against the zombies' 0.8 to 12
  float size = 1.0f;    // drawn square, world units
  Vec2 firePoint{0.5f, 0.0f};  // on the hero's local axes
  std::string daySprite;
  std::string nightSprite;
  AnimatorController animator;
};

struct HeroShooterDef {
  float fireRate = 1.5f;
  float damage = 10.0f;
};

struct HeroBarDef {
  Vec2 size{0.9f, 0.1f};  // world units
  Color back{0.08f, 0.06f, 0.06f, 0.85f};
  Color fill{0.35f, 0.85f, 0.3f, 1.0f};
};

struct HeroEffectDef {
  std::string sprite;  // frame family: sprite.0 .. sprite.<frames-1>
  int frames = 1;
  float fps = 12.0f;
  float size = 1.0f;
  float seconds = 0.5f;
};

struct StickDef {
  Vec2 position{};           // the centre, from the screen corner the stick hangs from (canvas units)
  float size = 190.0f;       // background diameter, canvas units
  float handleSize = 84.0f;
  float touchZone = 1.4f;    // the pressable square, in background diameters
  float deadZone = 0.1f;
  float handleRange = 1.0f;
  AxisOptions axis = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
};

struct AimStickDef {
  StickDef stick;
  float hiddenOpacity = 0.35f;
  float hiddenScale = 0.8f;
  float fadeSeconds = 0.4f;
  AnimatorController animator;
};

struct HeroCameraDef {
  Vec2 offset{};
  float zoomSpeed = 30.0f;
  Vec2 zoomLimit{4.5f, 9.5f};
  bool enableMovementLimits = false;
};

class HeroTemplates {
 public:
  static constexpr int kVersion = 1;

  struct LoadResult;
  // Never throws; a bad file gives an error naming the file and the field.
  static LoadResult Load(const std::string& path);

  HeroBodyDef hero;
  HeroShooterDef shooter;
  HeroBarDef healthBar;
  HeroEffectDef deathEffect;
  StickDef moveStick;
  AimStickDef aimStick;
  HeroCameraDef camera;
};

struct HeroTemplates::LoadResult {
  std::optional<HeroTemplates> templates;
  std::string error;  // empty when the file loaded
};

}  // namespace nk
