#include "buildings/Bullet.h"

#include <vector>

#include "enemies/Enemy.h"
#include "platform/Collider2D.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

void Bullet::OnStart() {
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) body->SetVelocity(transform().up() * speed);
}

void Bullet::OnFrame() {
  // Distance is reckoned from speed and time, not from the position: at the default 5 units per
  // second, the limit of 60 is passed after about 12 seconds.
  travelled_ += speed * Time::deltaTime();
  if (travelled_ > maxTravel) scene().Destroy(&gameObject());
}

void Bullet::OnLeftView() { scene().Destroy(&gameObject()); }

void Bullet::OnContactBegin(GameObject& other) {
  // Two contacts can begin in one step; only the first one counts.
  if (gameObject().destroyed()) return;
  if (isAreaDamage) {
    Burst();
  } else {
    HitOne(other);
  }
  scene().Destroy(&gameObject());
}

void Bullet::Burst() {
  // Kept between bursts: a night of cannon fire needs no allocation per impact.
  static std::vector<Collider2D*> found;
  scene().physics().OverlapCircle(transform().position(), kAreaRadius, found);
  for (Collider2D* collider : found) {
    // Every zombie carries the "Enemy" tag; asking the tag first spares a component search on
    // each tile and building the burst reaches.
    GameObject& object = collider->gameObject();
    if (!object.CompareTag("Enemy")) continue;
    if (Enemy* zombie = object.GetComponent<Enemy>()) zombie->TakeDamage(damage);
  }
  LeaveEffect();
}

void Bullet::HitOne(GameObject& other) {
  // Anything else stops the projectile without damage or effect.
  if (!other.CompareTag("Enemy")) return;
  if (Enemy* zombie = other.GetComponent<Enemy>()) {
    zombie->TakeDamage(damage);
    if (playerBullet) zombie->Slow();
  }
  LeaveEffect();
}

void Bullet::LeaveEffect() {
  if (const GameObject* effect = effectTemplate.Get()) scene().Instantiate(*effect, transform().position());
}

}  // namespace nk
