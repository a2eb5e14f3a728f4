/*
 * Builds the hero's scene in code, runs its first frame, and lets tests drive it through touches
 * and the clock. Loading scene 1 calls Build, which makes the managers, camera and arrow parent,
 * then the HUD, then the hero, and ties the camera to the hero last. That order is needed:
 * BuildHero uses the sticks that BuildHud stored, and the camera manager needs the finished hero.
 * Input helpers run a frame after each step so that the components can react. The public pointers
 * are set during Build and do not own their objects, so they must not outlive the fixture.
 */
#pragma once
// A fresh engine and a small stage-like scene for the hero: the controller, the clock and the
// upgrades, a camera, a HUD canvas with the two sticks (each background 200 canvas units wide,
// so 100 pixels of radius on the default 1280×720 screen), and the hero with its arrow template.
// No map, zombies or buildings.
#include <memory>

#include "buildings/Bullet.h"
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
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/MemoryStore.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "progression/Upgrades.h"
#include "world/DayNightManager.h"

namespace nk::testing {

class HeroFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kStickRadius = 100.0f;  // pixels
  static constexpr Vec2 kMoveCentre{200.0f, 200.0f};
  static constexpr Vec2 kAimCentre{1080.0f, 200.0f};
  // Fingers on the sticks.
  static constexpr int kMoveTouch = 5;
  static constexpr int kAimTouch = 6;

  // `mobile` false plays as a build without the on-screen move stick.
  explicit HeroFixture(bool mobile = true) : engine_(store_), mobile_(mobile) {
    // The callback keeps this pointer, so the fixture has to stay at one address while the engine
    // is in use.
    engine_.RegisterScene(1, [this](Scene& s) { Build(s); });
    engine_.LoadScene(1);
    engine_.RunFrame(kFrame);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, because the cast alone cuts the fraction off: 0.7 s
  // gives 42 frames even if the division comes out slightly below 42.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Nightfall or daybreak through the clock itself; the clock then stands still.
  void SetNight(bool night) {
    clock().time = night ? 181.0f : 361.0f;
    // An earlier call leaves the multiplier at 0, so it goes back to 1 for the one frame in which
    // the clock takes up the new time.
    clock().timeMultiplier = 1.0f;
    Frames(1);
    clock().timeMultiplier = 0.0f;
  }

  // A finger pressed on a stick's centre and then dragged to `to` (screen pixels).
  void Drag(int touch, Vec2 centre, Vec2 to) {
    // Press and move go into separate frames, so the stick meets the press at its centre before
    // the drag. The finger stays down until Lift is called with the same touch number.
    Input::PointerDown(touch, centre);
    Frames(1);
    Input::PointerMove(touch, to);
    Frames(1);
  }
  void Lift(int touch, Vec2 at) {
    Input::PointerUp(touch, at);
    Frames(1);
  }

  Scene& scene() { return engine_.scene(); }
  GameManager& game() { return *GameManager::_instance; }
  DayNightManager& clock() { return *DayNightManager::_instance; }
  Upgrades& upgrades() { return *Upgrades::_instance; }
  // Counts the children of the "Arrows" object, so an arrow parented elsewhere would not be seen.
  int ArrowCount() const { return arrows->transform().childCount(); }

  GameObject* hero = nullptr;
  GameObject* arrows = nullptr;
  GameObject* button = nullptr;  // a hit-testable HUD panel near the top-left corner
  PlayerMovement* movement = nullptr;
  PlayerShooter* shooter = nullptr;
  PlayerHp* hp = nullptr;
  Rigidbody2D* body = nullptr;
  SpriteRenderer* sprite = nullptr;
  FixedJoystick* move = nullptr;
  ShooterJoystick* aim = nullptr;
  Camera* camera = nullptr;
  CameraManager* cameraManager = nullptr;
  GameObject* hpBarObject = nullptr;

 private:
  // The root carries the stick component and has its pivot in the middle, so `centre` is the
  // middle of the stick. The background stretches over the root and the knob is the background's
  // child.
  template <class Stick>
  Stick& BuildStick(Scene& s, GameObject& hud, const char* name, Vec2 centre) {
    GameObject& root = s.CreateObject(name, &hud);
    root.AddComponent<RectTransform>().Place({0.0f, 0.0f}, centre, {200.0f, 200.0f});
    root.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    GameObject& back = s.CreateObject("Background", &root);
    back.AddComponent<RectTransform>().Stretch();
    back.AddComponent<Image>();
    GameObject& knob = s.CreateObject("Handle", &back);
    knob.AddComponent<RectTransform>().sizeDelta = {80.0f, 80.0f};
    // The knob lies over the background; without raycasts it leaves a press on the stick's centre
    // to the background image.
    knob.AddComponent<Image>().raycastTarget = false;
    Stick& stick = root.AddComponent<Stick>();
    stick.background = back.GetComponent<RectTransform>();
    stick.handle = knob.GetComponent<RectTransform>();
    return stick;
  }

  void BuildHud(Scene& s) {
    GameObject& hud = s.CreateObject("HUD");
    hud.AddComponent<RectTransform>();
    hud.AddComponent<Canvas>();
    move = &BuildStick<FixedJoystick>(s, hud, "MoveJoystick", kMoveCentre);
    move->gameObject().AddComponent<StickKeys>();
    move->deadZone = 0.1f;
    aim = &BuildStick<ShooterJoystick>(s, hud, "AimJoystick", kAimCentre);
    Animator& look = aim->gameObject().AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Hidden", {"ui.joystick.base"}, 1.0f, false});
    controller->AddState({"Shown", {"ui.joystick.base"}, 1.0f, false});
    // One trigger leads both ways, so each Toggle flips the state and two of them return to where
    // it began.
    controller->AddTransition("Hidden", "Toggle", "Shown");
    controller->AddTransition("Shown", "Toggle", "Hidden");
    look.SetController(controller);
    aim->animator = &look;
    button = &s.CreateObject("Button", &hud);
    button->AddComponent<RectTransform>().Place({0.0f, 1.0f}, {}, {200.0f, 100.0f});
    button->AddComponent<Image>();
  }

  GameObject& ArrowTemplate(Scene& s) {
    // The template is not placed under the "Arrows" object, so ArrowCount starts at 0.
    GameObject& arrow = s.CreateTemplate("Arrow");
    arrow.AddComponent<SpriteRenderer>("projectile.arrow", Vec2{0.2f, 0.6f});
    arrow.AddComponent<Bullet>().speed = 10.0f;
    return arrow;
  }

  // Needs the hero to exist, so BuildHero calls it at its end. The holder hangs on the hero, the
  // bar that is hidden at first sits under the holder, and the fill image sits under the bar.
  void BuildHealth(Scene& s) {
    hp = &hero->AddComponent<PlayerHp>();
    hp->maxHp = 40.0f;
    GameObject& holder = s.CreateObject("HpBg", hero);
    hpBarObject = &s.CreateObject("HpBar", &holder);
    hp->hpBar = &s.CreateObject("Fill", hpBarObject).AddComponent<Image>();
    hpBarObject->SetActive(false);
    hp->hpBg = &holder;
    GameObject& death = s.CreateTemplate("HeroDeath");
    death.SetTag("HeroDeath");
    hp->deathTemplate = &death;
  }

  void BuildHero(Scene& s) {
    hero = &s.CreateObject("Hero");
    hero->SetTag("Player");
    body = &hero->AddComponent<Rigidbody2D>();
    hero->AddComponent<Collider2D>().SetCircle(0.3f);
    sprite = &hero->AddComponent<SpriteRenderer>("hero.day.stand");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Stand", {"hero.day.stand"}, 1.0f, false});
    controller->AddState({"WalkDay", {"hero.day.walk.0", "hero.day.walk.1"}, 8.0f, true});
    controller->AddState({"WalkNight", {"hero.night.walk.0", "hero.night.walk.1"}, 8.0f, true});
    // These transitions start from any state, so day walk, night walk and standing can follow one
    // another in any order.
    controller->AddAnyStateTransition("walkD", "WalkDay");
    controller->AddAnyStateTransition("walk", "WalkNight");
    controller->AddAnyStateTransition("stop", "Stand");
    hero->AddComponent<Animator>().SetController(controller);
    movement = &hero->AddComponent<PlayerMovement>();
    movement->daySprite = "hero.day.stand";
    movement->nightSprite = "hero.night.stand";
    movement->joystick = move;
    movement->shooterJoystick = aim;
    shooter = &hero->AddComponent<PlayerShooter>();
    shooter->damage = 10.0f;
    shooter->bulletTemplate = &ArrowTemplate(s);
    GameObject& firePoint = s.CreateObject("FirePoint", hero);
    // As a child of the hero the fire point turns with it, half a unit along the hero's x axis.
    firePoint.transform().SetLocalPosition({0.5f, 0.0f});
    shooter->fireTransform = &firePoint;
    BuildHealth(s);
  }

  void Build(Scene& s) {
    GameObject& managers = s.CreateObject("Managers");
    GameManager& g = managers.AddComponent<GameManager>();
    g.isMobile = mobile_;
    managers.AddComponent<DayNightManager>();
    managers.AddComponent<Upgrades>();
    GameObject& view = s.CreateObject("Main Camera");
    camera = &view.AddComponent<Camera>();
    camera->orthographicSize = 5.0f;
    arrows = &s.CreateObject("Arrows");
    arrows->SetTag("Arrows");
    BuildHud(s);
    BuildHero(s);
    // The hero pointer is null until BuildHero has run, so this and the camera manager's player
    // are set only afterwards.
    g.player = hero;
    cameraManager = &view.AddComponent<CameraManager>();
    cameraManager->player = hero;
    // The camera tests count on these numbers: the view sits 0.5 below the hero, and the size
    // stays between 3 and 8 from a start of 5.
    cameraManager->offset = {0.0f, -0.5f};
    cameraManager->zoomLimit = {3.0f, 8.0f};
  }

  // The engine is constructed from the store, so the store comes first. The mobile flag may come
  // last because Build reads it only when the constructor's body loads the scene, after all
  // members are set.
  MemoryStore store_;
  Engine engine_;
  bool mobile_;
};

}  // namespace nk::testing
