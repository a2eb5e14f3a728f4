/*
 * Steers a soldier by one target reference, which holds a zombie or the soldier's own post. The
 * frame loop searches when there is no zombie to chase, then turns towards the target and steps
 * along the direction it faces. Contact callbacks work beside it: they set currentSpeed to 0 or
 * back to speed, and start the swing routine, whose rotationOffset the frame loop applies to the
 * body.
 */
#include "buildings/WalkAI.h"

#include <algorithm>
#include <limits>

#include "buildings/PlayerNPC.h"
#include "core/Facing.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "platform/Animator.h"
#include "platform/Time.h"

namespace nk {

namespace {

// Phases of the swing: (start angle, end angle, length in seconds, fraction divisor).
struct SwingPhase {
  float from;
  float to;
  float length;
  float divisor;
};
// The wind-up divides by slightly more than its length, so it stops short of 10 degrees.
constexpr SwingPhase kSwing[] = {{0.0f, 10.0f, 0.3f, 0.35f}, {10.0f, -30.0f, 0.6f, 0.6f}, {-30.0f, 0.0f, 0.3f, 0.3f}};

}  // namespace

// The barracks must have set the damage and put the soldier under its post before this runs, as
// both are read only here.
void WalkAI::OnStart() {
  currentSpeed = speed;
  if (const PlayerNPC* health = GetComponent<PlayerNPC>()) damage = health->damage;
  home = gameObject().parent();
}

void WalkAI::OnFrame() {
  const float dt = Time::deltaTime();
  timer += dt;
  dmgTimer += dt;
  // A soldier chasing a zombie keeps to it until that zombie is gone.
  if (timer > kSearchInterval && (!target || target == home)) {
    timer = 0.0f;
    UpdateTarget();
  }
  const GameObject* goal = target.Get();
  if (goal == nullptr) return;
  const Vec2 point = goal->transform().position();
  const Vec2 here = transform().position();
  const float distance = Vec2::Distance(here, point);
  if (distance <= kArrivedDistance) return;
  // Reached with currentSpeed at 0 too, so a soldier stopped by contact still shows its swing and
  // keeps facing its target.
  if (GameObject* body = bodyTransform.Get()) body->transform().SetLocalRotation(rotationOffset);
  Face(here, point);
  Walk(here, distance);
}

void WalkAI::UpdateTarget() {
  const Vec2 here = transform().position();
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  if (const EnemySpawner* spawner = EnemySpawner::_instance) {
    for (const Ref<Enemy>& entry : spawner->enemies) {
      Enemy* zombie = entry.Get();
      if (zombie == nullptr) continue;
      const float d = Vec2::Distance(here, zombie->transform().position());
      if (d < kChaseRange && d < best) {
        best = d;
        nearest = &zombie->gameObject();
      }
    }
  }
  if (nearest == nullptr) {
    target = home;
  } else if (target != nearest) {
    target = nearest;
    Face(here, nearest->transform().position());
  }
  // Also lifts the stop set by contact, so a soldier sent to a new target or home can walk.
  currentSpeed = speed;
}

void WalkAI::OnContactBegin(GameObject& other) {
  if (other.CompareTag("Enemy")) currentSpeed = 0.0f;
}

void WalkAI::OnContactPersist(GameObject& other) {
  if (!other.CompareTag("Enemy") || dmgTimer <= kStrikeInterval) return;
  // One timer serves every zombie touched, so with several in contact a single one is struck per
  // interval.
  dmgTimer = 0.0f;
  if (Enemy* zombie = other.GetComponent<Enemy>()) zombie->TakeDamage(2.0f * damage);
  // The phases add up to 0.3 + 0.6 + 0.3 = 1.2 seconds, the same as kStrikeInterval. Longer phases
  // would let two swings overlap, both writing rotationOffset.
  StartRoutine(AttackAnim());
}

void WalkAI::OnContactEnd(GameObject& other) {
  if (other.CompareTag("Enemy")) currentSpeed = speed;
}

Routine WalkAI::AttackAnim() {
  SetSwingShown(true);
  for (const SwingPhase& phase : kSwing) {
    float t = 0.0f;
    while (t < phase.length) {
      t += Time::deltaTime();
      // At t = 0.3 the wind-up stands at 10 * 0.3 / 0.35, about 8.6 degrees.
      rotationOffset = math::Lerp(phase.from, phase.to, t / phase.divisor);
      co_await NextFrame{};
    }
  }
  rotationOffset = 0.0f;
  SetSwingShown(false);
}

void WalkAI::Face(Vec2 here, Vec2 point) {
  // The opposite quarter turn to a tower's muzzle: here the local down axis ends up pointing at
  // the target.
  transform().SetLocalRotation(AngleBetweenTwoPoints(here, point) - 90.0f);
}

void WalkAI::Walk(Vec2 here, float distance) {
  // Never past the target: on a slow frame a soldier would otherwise step back and forth over
  // its post without ever arriving.
  const float step = std::min(currentSpeed * Time::deltaTime(), distance);
  // Read after Face has turned the soldier this frame; walking first would use the old heading.
  const Vec2 down = -transform().up();
  transform().SetPosition(here + down * step);
}

void WalkAI::SetSwingShown(bool swinging) {
  GameObject* body = bodyTransform.Get();
  if (body == nullptr) return;
  if (Animator* animator = body->GetComponent<Animator>()) animator->SetTrigger(swinging ? "swing" : "rest");
}

}  // namespace nk
