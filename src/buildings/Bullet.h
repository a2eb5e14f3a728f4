#pragma once
// A projectile: a tower's bolt or cannonball, or the hero's arrow. It flies straight along its
// own up axis and ends at its first contact: an area projectile bursts and hurts every zombie
// close by, any other hurts the zombie it touched (an arrow also slows it) or simply vanishes.
// Its kinematic body carries it: given the flight velocity when the shot starts, the physics step
// moves it, so the broadphase sees the motion coming instead of the shot being re-placed from its
// transform before every step.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Bullet : public Behaviour<Bullet> {
 public:
  // Reach of an area projectile's burst around its point of impact.
  static constexpr float kAreaRadius = 0.7f;

  float speed = 5.0f;                // template: world units per second
  float damage = 0.0f;               // set by whoever fires it
  bool isAreaDamage = false;         // template
  bool playerBullet = false;         // the hero's arrow: a hit also slows the zombie
  Ref<GameObject> effectTemplate{};  // template, optional: left where the projectile ends
  // A shot that never came into view gets no left-the-view notice; past this many world units of
  // flight it is spent anyway, so stray shots never pile up.
  float maxTravel = 60.0f;

  void OnStart() override;
  void OnFrame() override;
  void OnLeftView() override;
  void OnContactBegin(GameObject& other) override;

 private:
  void Burst();
  void HitOne(GameObject& other);
  void LeaveEffect();

  float travelled_ = 0.0f;
};

}  // namespace nk
