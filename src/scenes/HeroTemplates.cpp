/*
 * Reads the hero's data file into a HeroTemplates value. Load passes the parsed JSON to Read,
 * which checks the version and then fills one part after another from its own section. The first
 * refused value throws and ends the reading, so callers get either a complete set or an error, not
 * a partly filled one. Bounds on single numbers sit in the calls that read them; rules for points
 * and words are checked by hand and throw Refused with the field's name.
 */
#include "scenes/HeroTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/DataReader.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = DataReader::Refused;

AnimatorController ReadAnimator(const DataReader& f, const std::string& key) {
  return AnimatorController::Read(f.Object(key));
}

HeroBodyDef ReadBody(const DataReader& f) {
  HeroBodyDef h;
  h.speed = f.Number("speed", Above(0));
  h.maxHp = f.Number("maxHp", Above(0));
  h.timeToDie = f.Number("timeToDie", AtLeast(0));
  h.radius = f.Number("radius", Above(0));
  h.mass = f.Number("mass", Above(0));
  h.size = f.Number("size", Above(0));
  h.firePoint = f.Point("firePoint");
  h.daySprite = f.Text("daySprite");
  h.nightSprite = f.Text("nightSprite");
  h.animator = ReadAnimator(f, "animator");
  return h;
}

HeroShooterDef ReadShooter(const DataReader& f) { return {f.Number("fireRate", Above(0)), f.Number("damage", Above(0))}; }

HeroBarDef ReadBar(const DataReader& f) {
  const Vec2 size = f.Point("size");
  // The point is read without a bound, so both sides are checked here; one zero side is enough to
  // refuse the bar.
  if (size.x <= 0.0f || size.y <= 0.0f) throw Refused(f.Name("size") + " must be positive");
  return {size, f.Colour("back"), f.Colour("fill")};
}

HeroEffectDef ReadEffect(const DataReader& f) {
  return {f.Text("sprite"), f.Whole("frames", Range(1, 64)), f.Number("fps", Above(0)), f.Number("size", Above(0)),
          f.Number("seconds", Above(0))};
}

AxisOptions ReadAxis(const DataReader& f) {
  // The words must match exactly, capitals included: "both" is refused.
  const std::string axis = f.Text("axis");
  if (axis == "Both") return AxisOptions::Both;
  if (axis == "Horizontal") return AxisOptions::Horizontal;
  if (axis == "Vertical") return AxisOptions::Vertical;
  throw Refused(f.Name("axis") + " must be Both, Horizontal or Vertical");
}

StickDef ReadStick(const DataReader& f) {
  StickDef s;
  s.position = f.Point("position");
  s.size = f.Number("size", Above(0));
  s.handleSize = f.Number("handleSize", Above(0));
  // At 1 the pressable square just covers the background; 1.4 on a size of 190 makes it 266 units
  // wide.
  s.touchZone = f.Number("touchZone", AtLeast(1));
  s.deadZone = f.Number("deadZone", AtLeast(0));
  s.handleRange = f.Number("handleRange", Above(0));
  s.axis = ReadAxis(f);
  s.snapX = f.Flag("snapX");
  s.snapY = f.Flag("snapY");
  // Together with AtLeast(0) this allows 0 up to, but not including, 1: 0.99 passes and 1 does
  // not.
  if (s.deadZone >= 1.0f) throw Refused(f.Name("deadZone") + " must be below 1");
  return s;
}

AimStickDef ReadAimStick(const DataReader& f) {
  AimStickDef a;
  a.stick = ReadStick(f);
  a.hiddenOpacity = f.Number("hiddenOpacity", AtLeast(0));
  a.hiddenScale = f.Number("hiddenScale", Above(0));
  a.fadeSeconds = f.Number("fadeSeconds", AtLeast(0));
  a.animator = ReadAnimator(f, "animator");
  return a;
}

HeroCameraDef ReadCamera(const DataReader& f) {
  HeroCameraDef c;
  c.offset = f.Point("offset");
  c.zoomSpeed = f.Number("zoomSpeed", AtLeast(0));
  c.zoomLimit = f.Point("zoomLimit");
  c.enableMovementLimits = f.Flag("enableMovementLimits");
  // x is the minimum and y the maximum. Equal values pass, so [5, 5] is allowed, while [9, 4] is
  // refused.
  if (c.zoomLimit.x <= 0.0f || c.zoomLimit.y < c.zoomLimit.x) {
    throw Refused(f.Name("zoomLimit") + " must be [minimum, maximum] with 0 < minimum <= maximum");
  }
  return c;
}

HeroTemplates Read(const json& data) {
  const DataReader root(data, "");
  root.Version(HeroTemplates::kVersion);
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
  return LoadDataFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
