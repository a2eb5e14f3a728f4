/*
 * Each frame the held keys are summed into one direction and handed to the stick's Deflect; once
 * they stop counting, LetGo releases the stick a single time. deflecting_ links the two, so a
 * stick the keys did not move last is not released from here.
 */
#include "hero/StickKeys.h"

#include "core/GameManager.h"
#include "hero/Joystick.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace nk {

namespace {

bool Held(int letter, int arrow) { return Input::GetKey(letter) || Input::GetKey(arrow); }

bool RunIsPlayed() {
  const GameManager* game = GameManager::_instance;
  return game == nullptr || (!game->isGameOver && !game->isPaused);
}

}  // namespace

Vec2 StickKeys::HeldDirection() {
  Vec2 d;
  if (Held('d', keys::kRight)) d.x += 1.0f;
  if (Held('a', keys::kLeft)) d.x -= 1.0f;
  if (Held('w', keys::kUp)) d.y += 1.0f;
  if (Held('s', keys::kDown)) d.y -= 1.0f;
  // W with D sums to (1, 1) and becomes about (0.71, 0.71), so diagonals are no stronger; opposite
  // keys cancel to (0, 0), which OnFrame treats as none held.
  return d.Normalized();
}

void StickKeys::OnStart() { stick_ = GetComponent<Joystick>(); }

void StickKeys::OnFrame() {
  Joystick* stick = stick_.Get();
  if (stick == nullptr || stick->heldByPointer()) {
    // Forgotten without a Release, which would let go of a stick the pointer now holds.
    deflecting_ = false;
    return;
  }
  const Vec2 direction = RunIsPlayed() ? HeldDirection() : Vec2{};
  if (direction != Vec2{}) {
    stick->Deflect(direction);
    deflecting_ = true;
  } else {
    LetGo(*stick);
  }
}

void StickKeys::OnDisable() {
  if (Joystick* stick = gameObject().GetComponent<Joystick>()) LetGo(*stick);
}

void StickKeys::LetGo(Joystick& stick) {
  if (!deflecting_) return;
  deflecting_ = false;
  stick.Release();
}

}  // namespace nk
