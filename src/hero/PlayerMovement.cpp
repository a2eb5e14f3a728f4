#include "hero/PlayerMovement.h"

#include "core/GameManager.h"
#include "hero/Joystick.h"
#include "hero/PlayerHp.h"
#include "hero/PlayerShooter.h"
#include "hero/ShooterJoystick.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

const int PlayerMovement::Walk = Animator::StringToHash("walk");
const int PlayerMovement::Stop = Animator::StringToHash("stop");
const int PlayerMovement::WalkD = Animator::StringToHash("walkD");

namespace {

// Without a controller (a bare test scene) the hero plays as on a phone.
bool IsMobile() { return GameManager::_instance == nullptr || GameManager::_instance->isMobile; }

bool IsNight() { return DayNightManager::_instance != nullptr && DayNightManager::_instance->isNight; }

}  // namespace

void PlayerMovement::OnStart() {
  pHp = GetComponent<PlayerHp>();
  ps = GetComponent<PlayerShooter>();
  rb = GetComponent<Rigidbody2D>();
  if (Joystick* stick = joystick.Get()) {
    if (IsMobile()) {
      stick->player = this;
    } else {
      stick->gameObject().SetActive(false);
    }
  }
  animator = GetComponent<Animator>();
  spriteRenderer = GetComponent<SpriteRenderer>();
}

void PlayerMovement::OnFrame() {
  if (PlayerHp* hp = pHp.Get()) hp->SetHpBarPosition();
}

void PlayerMovement::HandleMovement() {
  JoystickMovement();
  // Whether the pointer is over the interface is a walk over every canvas, so it is asked only
  // when the pointer could turn the hero or fire.
  if (!Input::GetMouseButton() && !CanTurnToCursor()) return;
  if (GameManager::IsPointerOverUIObject()) return;
  RotateToCursor();
  if (Input::GetMouseButton()) {
    if (PlayerShooter* shooter = ps.Get()) shooter->Shoot();
  }
}

void PlayerMovement::JoystickMovement() {
  AimAndFire();
  const Joystick* stick = joystick.Get();
  const bool walking = stick != nullptr && stick->HasInput();
  const ShooterJoystick* aim = shooterJoystick.Get();
  if ((aim == nullptr || !aim->HasInput()) && walking) HandleRotation(stick->Direction());
  const bool night = IsNight();
  if (walking) {
    ShowWalking(night);
    if (Rigidbody2D* body = rb.Get()) {
      body->SetVelocity(stick->Direction() * speed * Time::deltaTime());
      body->SetAngularVelocity(0.0f);
    }
  } else {
    ShowStanding(night);
  }
}

void PlayerMovement::AimAndFire() {
  PlayerShooter* shooter = ps.Get();
  if (shooter == nullptr) return;
  shooter->timer += Time::deltaTime();
  const ShooterJoystick* aim = shooterJoystick.Get();
  if (aim == nullptr || !aim->HasInput()) return;
  if (aim->input.Length() > kTurnDeflection) HandleRotation(aim->input);
  // The timer restarts only when an arrow can actually leave: the reload runs on frames and this
  // on physics steps, so restarting on a refused shot would skip a whole interval now and then.
  if (shooter->timer > shooter->FireInterval() && shooter->canShoot) {
    shooter->timer = 0.0f;
    shooter->Shoot();
  }
}

void PlayerMovement::ShowWalking(bool night) {
  Animator* a = animator.Get();
  if (a == nullptr) return;
  a->SetEnabled(true);
  a->SetTrigger(night ? Walk : WalkD);
}

void PlayerMovement::ShowStanding(bool night) {
  if (Animator* a = animator.Get()) {
    a->SetTrigger(Stop);
    a->SetEnabled(false);
  }
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sprite = night ? nightSprite : daySprite;
}

bool PlayerMovement::CanTurnToCursor() const {
  // Only a finger on the move stick keeps the hero facing its way: keys leave the pointer free
  // to aim. Before any pointer has reported there is nothing to turn to.
  const Joystick* stick = joystick.Get();
  if (IsMobile() && stick != nullptr && stick->input != Vec2{} && stick->heldByPointer()) return false;
  return Input::pointerSeen();
}

void PlayerMovement::RotateToCursor() {
  if (!CanTurnToCursor()) return;
  const Camera* camera = Camera::main(scene());
  if (camera == nullptr) return;
  const Vec2 pointer = camera->ScreenToWorld(Input::mousePosition());
  transform().SetRotation(AngleBetweenTwoPoints(transform().position(), pointer) + 180.0f);
}

void PlayerMovement::HandleRotation(Vec2 vec) { transform().SetRotation(AngleBetweenTwoPoints(vec, Vec2{})); }

void PlayerMovement::StopJoystick() {
  if (Rigidbody2D* body = rb.Get()) {
    body->SetVelocity(Vec2{});
    body->SetAngularVelocity(0.0f);
  }
}

}  // namespace nk
