#include "scenes/HeroTemplates.h"

#include <nlohmann/json.hpp>

#include "scenes/TemplateFields.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = TemplateFields::Refused;

AnimatorController ReadAnimator(const TemplateFields& f, const std::string& key) {
  std::optional<AnimatorController> controller = AnimatorController::FromJson(f.Object(key).raw(), f.Name(key));
  if (!controller) throw Refused(f.Name(key) + " is not a playable animator");
  return *controller;
}

HeroBodyDef ReadBody(const TemplateFields& f) {
  HeroBodyDef h;
  h.speed = f.Number("speed", 0.0f);
  h.maxHp = f.Number("maxHp", 0.0f);
  h.timeToDie = f.Number("timeToDie", 0.0f, true);
  h.radius = f.Number("radius", 0.0f);
  h.mass = f.Number("mass", 0.0f);
  h.size = f.Number("size", 0.0f);
  h.firePoint = f.Point("firePoint");
  h.daySprite = f.Text("daySprite");
  h.nightSprite = f.Text("nightSprite");
  h.animator = ReadAnimator(f, "animator");
  return h;
}

HeroShooterDef ReadShooter(const TemplateFields& f) { return {f.Number("fireRate", 0.0f), f.Number("damage", 0.0f)}; }

HeroBarDef ReadBar(const TemplateFields& f) {
  const Vec2 size = f.Point("size");
  if (size.x <= 0.0f || size.y <= 0.0f) throw Refused(f.Name("size") + " must be positive");
  return {size, f.Colour("back"), f.Colour("fill")};
}

HeroEffectDef ReadEffect(const TemplateFields& f) {
  return {f.Text("sprite"), f.Whole("frames", 1), f.Number("fps", 0.0f), f.Number("size", 0.0f),
          f.Number("seconds", 0.0f)};
}

AxisOptions ReadAxis(const TemplateFields& f) {
  const std::string axis = f.Text("axis");
  if (axis == "Both") return AxisOptions::Both;
  if (axis == "Horizontal") return AxisOptions::Horizontal;
  if (axis == "Vertical") return AxisOptions::Vertical;
  throw Refused(f.Name("axis") + " must be Both, Horizontal or Vertical");
}

StickDef ReadStick(const TemplateFields& f) {
  StickDef s;
  s.position = f.Point("position");
  s.size = f.Number("size", 0.0f);
  s.handleSize = f.Number("handleSize", 0.0f);
  s.touchZone = f.Number("touchZone", 1.0f, true);
  s.deadZone = f.Number("deadZone", 0.0f, true);
  s.handleRange = f.Number("handleRange", 0.0f);
  s.axis = ReadAxis(f);
  s.snapX = f.Flag("snapX");
  s.snapY = f.Flag("snapY");
  if (s.deadZone >= 1.0f) throw Refused(f.Name("deadZone") + " must be below 1");
  return s;
}

AimStickDef ReadAimStick(const TemplateFields& f) {
  AimStickDef a;
  a.stick = ReadStick(f);
  a.hiddenOpacity = f.Number("hiddenOpacity", 0.0f, true);
  a.hiddenScale = f.Number("hiddenScale", 0.0f);
  a.fadeSeconds = f.Number("fadeSeconds", 0.0f, true);
  a.animator = ReadAnimator(f, "animator");
  return a;
}

HeroCameraDef ReadCamera(const TemplateFields& f) {
  HeroCameraDef c;
  c.offset = f.Point("offset");
  c.zoomSpeed = f.Number("zoomSpeed", 0.0f, true);
  c.zoomLimit = f.Point("zoomLimit");
  c.enableMovementLimits = f.Flag("enableMovementLimits");
  if (c.zoomLimit.x <= 0.0f || c.zoomLimit.y < c.zoomLimit.x) {
    throw Refused(f.Name("zoomLimit") + " must be [minimum, maximum] with 0 < minimum <= maximum");
  }
  return c;
}

HeroTemplates Read(const json& data) {
  const TemplateFields root(data, "");
  if (root.Whole("version", 1) != HeroTemplates::kVersion) {
    throw Refused("version must be " + std::to_string(HeroTemplates::kVersion));
  }
  HeroTemplates t;
  t.hero = ReadBody(root.Object("hero"));
  t.shooter = ReadShooter(root.Object("shooter"));
  t.healthBar = ReadBar(root.Object("healthBar"));
  t.deathEffect = ReadEffect(root.Object("deathEffect"));
  t.moveStick = ReadStick(root.Object("moveStick"));
  t.aimStick = ReadAimStick(root.Object("aimStick"));
  t.camera = ReadCamera(root.Object("camera"));
  return t;
}

}  // namespace

HeroTemplates::LoadResult HeroTemplates::Load(const std::string& path) {
  return LoadTemplateFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
