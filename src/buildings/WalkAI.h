#pragma once
// A soldier's movement and attack: waits at its post, goes for the nearest zombie within
// `kChaseRange`, stops and strikes while touching one (at most once per `kStrikeInterval`),
// chases it until it dies, and walks back to its post when no zombie is near.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class Animator;

class WalkAI : public Behaviour<WalkAI> {
 public:
  // A zombie must be nearer than this to be chased.
  static constexpr float kChaseRange = 10.0f;
  // Seconds between two target searches while idle or heading home.
  static constexpr float kSearchInterval = 2.0f;
  static constexpr float kStrikeInterval = 1.2f;
  // A soldier this close to its target has arrived.
  static constexpr float kArrivedDistance = 0.025f;

  float timer = 0.0f;
  Ref<GameObject> target{};  // the zombie chased, or `home`, or none
  Ref<GameObject> home{};    // the post: the soldier's parent at start
  float speed = 1.5f;        // template
  float currentSpeed = 0.0f;
  float dmgTimer = 0.0f;
  float damage = 0.0f;       // from PlayerNPC at start; a strike deals twice this
  float rotationOffset = 0.0f;
  Ref<GameObject> bodyTransform{};  // template: the visible body, turned by rotationOffset

  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(GameObject& other) override;
  void OnContactPersist(GameObject& other) override;
  void OnContactEnd(GameObject& other) override;

  void UpdateTarget();
  // The body's swing during a strike: back a little, a wide cut forward, then rest.
  Routine AttackAnim();

 private:
  // `here` is the soldier's own position, read once a frame: turning does not move it.
  void Face(Vec2 here, Vec2 point);
  // From `here` along the local down axis, which Face turned towards the target `distance` away.
  void Walk(Vec2 here, float distance);
  void SetSwingShown(bool swinging);
};

}  // namespace nk
