// The hero part of a stage: the hero with its body, look, arrows and health bar, the move and aim
// sticks on the HUD, and the camera that follows the hero. Values come from
// assets/templates/hero.json; the arrow is the defences part's projectile.
#include <memory>
#include <string>
#include <vector>

#include "core/DestroyOnTime.h"
#include "core/GameManager.h"
#include "hero/CameraManager.h"
#include "hero/FixedJoystick.h"
#include "hero/PlayerHp.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerShooter.h"
#include "hero/ShooterJoystick.h"
#include "hero/StickKeys.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "scenes/HeroTemplates.h"
#include "scenes/PhysicsLayers.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "scenes/StageMap.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

// Above the zombies (31), so the hero stays readable in a crowd.
constexpr int kHeroOrder = 32;
// Below both the zombies and the hero, so the effect never covers a living figure.
constexpr int kDeathEffectOrder = 30;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Builds sprite ids by counting from zero: a family "x" with a count of 3 gives x.0, x.1 and x.2.
// A count of zero or less gives an empty list.
std::vector<std::string> Frames(const std::string& family, int count) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back(family + "." + std::to_string(i));
  return ids;
}

Ref<GameObject> DeathEffectTemplate(Scene& scene, const HeroEffectDef& def) {
  GameObject& effect = scene.CreateTemplate("HeroDeathFX");
  // Frame 0 is also the first id Frames() yields, so the sprite and the animation begin on the
  // same picture.
  SpriteRenderer& sprite = effect.AddComponent<SpriteRenderer>(def.sprite + ".0", Vec2{def.size, def.size});
  sprite.sortingOrder = kDeathEffectOrder;
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({"Play", Frames(def.sprite, def.frames), def.fps, false});
  effect.AddComponent<Animator>().SetController(controller);
  // The lifetime is set apart from the animation's length and the two should agree: 8 frames at 16
  // fps last half a second, so a shorter time would cut them off.
  effect.AddComponent<DestroyOnTime>(def.seconds);
  return &effect;
}

// The bar's holder is a world canvas of its own that the hero keeps level above itself; the bar
// under it stays hidden until the first hit.
void AddHealthBar(Scene& scene, GameObject& hero, const HeroBarDef& def, PlayerHp& hp) {
  GameObject& holder = scene.CreateObject("HpBg", &hero);
  Canvas& canvas = holder.AddComponent<Canvas>();
  canvas.renderMode = CanvasMode::World;
  RectTransform& rect = holder.AddComponent<RectTransform>();
  // The size in the data is in world units, while sizeDelta counts canvas units: at 0.01 world
  // units per canvas unit, a width of 1 becomes 100.
  rect.sizeDelta = def.size / canvas.worldUnitsPerUnit;
  // The pivot is the middle of the bottom edge, so a taller bar grows upwards, away from the hero.
  rect.pivot = {0.5f, 0.0f};
  const auto layer = [&](GameObject& parent, const char* name, const char* sprite, Color color) -> GameObject& {
    GameObject& part = scene.CreateObject(name, &parent);
    part.AddComponent<RectTransform>().Stretch();
    Image& image = part.AddComponent<Image>(color);
    image.sprite = sprite;
    // The bar is display only and must not take presses meant for something else.
    image.raycastTarget = false;
    return part;
  };
  GameObject& bar = layer(holder, "HpBar", "ui.healthbar.back", def.back);
  Image& fill = *layer(bar, "Fill", "ui.healthbar.fill", def.fill).GetComponent<Image>();
  fill.fillMethod = FillMethod::Horizontal;
  bar.SetActive(false);
  // PlayerHp gets the two ends of the chain, the fill image and the holder. The hidden bar lies
  // between them, as the fill's parent and the holder's child.
  hp.hpBar = &fill;
  hp.hpBg = &holder;
}

void AddBody(GameObject& hero, const HeroBodyDef& def) {
  hero.SetTag("Player");
  hero.SetLayer(layers::kHero);
  Rigidbody2D& body = hero.AddComponent<Rigidbody2D>();
  body.SetBodyType(BodyType::Dynamic);
  body.SetMass(def.mass);
  hero.AddComponent<Collider2D>().SetCircle(def.radius);
  // The hero starts with its day look; PlayerMovement is given this sprite again together with the
  // night one.
  SpriteRenderer& sprite = hero.AddComponent<SpriteRenderer>(def.daySprite, Vec2{def.size, def.size});
  sprite.sortingOrder = kHeroOrder;
  hero.AddComponent<Animator>().SetController(std::make_shared<AnimatorController>(def.animator));
}

// Returns the hero with its sticks still unset, because they depend on a HUD that may be absent;
// BuildStageHero connects them afterwards.
GameObject& BuildHero(StageContext& ctx, const HeroTemplates& data, Vec2 start) {
  Scene& scene = ctx.scene;
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform().SetPosition(start);
  AddBody(hero, data.hero);
  PlayerMovement& movement = hero.AddComponent<PlayerMovement>();
  movement.speed = data.hero.speed;
  movement.daySprite = data.hero.daySprite;
  movement.nightSprite = data.hero.nightSprite;
  PlayerShooter& shooter = hero.AddComponent<PlayerShooter>();
  shooter.fireRate = data.shooter.fireRate;
  shooter.damage = data.shooter.damage;
  // Read once here, so the context's arrow template has to be set before the hero is built.
  shooter.bulletTemplate = ctx.arrowTemplate;
  GameObject& firePoint = scene.CreateObject("FirePoint", &hero);
  // Relative to the hero, so the point travels with it.
  firePoint.transform().SetLocalPosition(data.hero.firePoint);
  shooter.fireTransform = &firePoint;
  PlayerHp& hp = hero.AddComponent<PlayerHp>();
  hp.maxHp = data.hero.maxHp;
  hp.timeToDie = data.hero.timeToDie;
  hp.deathTemplate = DeathEffectTemplate(scene, data.deathEffect);
  AddHealthBar(scene, hero, data.healthBar, hp);
  return hero;
}

// A stick: a pressable square a little larger than the drawn stick (a thumb that lands just off
// it still takes it), the round background centred in it, and the handle on the background.
template <class Stick>
Stick& BuildStick(Scene& scene, GameObject& hud, const char* name, Vec2 corner, const StickDef& def) {
  // With a size of 200 and a touchZone of 1.25 the square is 250 wide, which leaves 25 beyond the
  // drawn stick on each side.
  const float zone = def.size * def.touchZone;
  GameObject& root = ui::Group(scene, hud, name, {corner, def.position, {zone, zone}});
  // With a centred pivot, def.position places the middle of the square, whichever corner the stick
  // is anchored to.
  root.GetComponent<RectTransform>()->pivot = kCentre;
  // Draws nothing, but gives presses something to hit across the whole square, including the
  // margin around the drawn stick.
  root.AddComponent<Image>(Color::Clear());
  Image& back = ui::Sprite(scene, root, "Background", "ui.joystick.base", {kCentre, {}, {def.size, def.size}}, true);
  Image& knob = ui::Sprite(scene, back.gameObject(), "Handle", "ui.joystick.handle",
                           {kCentre, {}, {def.handleSize, def.handleSize}});
  // The template relies on both stick types having the fields set below.
  Stick& stick = root.AddComponent<Stick>();
  stick.background = back.GetComponent<RectTransform>();
  stick.handle = knob.GetComponent<RectTransform>();
  stick.handleRange = def.handleRange;
  stick.deadZone = def.deadZone;
  stick.axisOptions = def.axis;
  stick.snapX = def.snapX;
  stick.snapY = def.snapY;
  return stick;
}

// Extends the shared stick, anchored at the lower right, with an animator and the settings for
// fading and hiding it.
ShooterJoystick& BuildAimStick(Scene& scene, GameObject& hud, const AimStickDef& def) {
  ShooterJoystick& aim = BuildStick<ShooterJoystick>(scene, hud, "AimJoystick", {1.0f, 0.0f}, def.stick);
  Animator& animator = aim.gameObject().AddComponent<Animator>();
  animator.SetController(std::make_shared<AnimatorController>(def.animator));
  aim.animator = &animator;
  aim.hiddenOpacity = def.hiddenOpacity;
  aim.hiddenScale = def.hiddenScale;
  aim.fadeSeconds = def.fadeSeconds;
  // BuildStick must have run first: it sets the two rects, and each image sits on the same object
  // as its rect.
  aim.backgroundImage = aim.background->GetComponent<Image>();
  aim.handleImage = aim.handle->GetComponent<Image>();
  return aim;
}

void AttachCamera(Scene& scene, GameObject& hero, const HeroCameraDef& def, const StageMap::CameraLimits& limits) {
  Camera* camera = Camera::main(scene);
  if (camera == nullptr) {
    Log::Error("The stage has no main camera to follow the hero with");
    return;
  }
  // Starting at the follow position spares the camera a visible journey to the hero when the stage
  // opens.
  camera->gameObject().transform().SetPosition(hero.transform().position() + def.offset);
  CameraManager& manager = camera->gameObject().AddComponent<CameraManager>();
  manager.player = &hero;
  manager.offset = def.offset;
  manager.zoomSpeed = def.zoomSpeed;
  manager.zoomLimit = def.zoomLimit;
  manager.enableMovementLimits = def.enableMovementLimits;
  // These are ranges, lowest value first, not sizes. A map 20 cells wide without camera limits of
  // its own gives -10 and 10 here.
  manager.widthLimit = {limits.minX, limits.maxX};
  manager.heightLimit = {limits.minY, limits.maxY};
}

}  // namespace

// Needs ctx.data to be set. The hero is built first because the camera and the game manager both
// point at it, and the sticks are handed to its movement. The HUD and the managers are optional:
// without a HUD the hero exists but has no sticks.
void BuildStageHero(StageContext& ctx) {
  const HeroTemplates& data = ctx.data->hero;
  const StageMap& map = ctx.data->map;
  GameObject& arrows = ctx.scene.CreateObject("Arrows");
  arrows.SetTag("Arrows");
  GameObject& hero = BuildHero(ctx, data, map.HeroStart());
  // BuildHero adds this component unconditionally, so the pointer is not null.
  PlayerMovement& movement = *hero.GetComponent<PlayerMovement>();
  if (GameObject* hud = ctx.hudCanvas.Get()) {
    FixedJoystick& move = BuildStick<FixedJoystick>(ctx.scene, *hud, "MoveJoystick", {0.0f, 0.0f}, data.moveStick);
    move.gameObject().AddComponent<StickKeys>();
    movement.joystick = &move;
    // The aim stick is handed to the movement component, not to the shooter.
    movement.shooterJoystick = &BuildAimStick(ctx.scene, *hud, data.aimStick);
  }
  AttachCamera(ctx.scene, hero, data.camera, map.CameraBounds());
  if (GameObject* managers = ctx.managers.Get()) {
    if (GameManager* game = managers->GetComponent<GameManager>()) game->player = &hero;
  }
}

}  // namespace nk
