#pragma once
// A zombie. It faces the nearer of the hero and the nearest building and walks straight ahead,
// hits whatever building, soldier or hero it touches at most once per half second, and dies once
// when its health runs out: a death effect, maybe one essence at night, a kill in the run's
// statistics. Kinds differ only in their template values.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class AudioSource;
class Image;
class Animator;
class Rigidbody2D;

class Enemy : public Behaviour<Enemy> {
 public:
  // Seconds a zombie waits between two hits, whatever it touches.
  static constexpr float kHitInterval = 0.5f;
  // Seconds between two target choices while going for a building.
  static constexpr float kRetargetInterval = 1.0f;
  // The share of essence-paying deaths at night.
  static constexpr float kEssenceChance = 0.3f;
  // Rocking of kinds without an animator: up to this many degrees, at this many per second.
  static constexpr float kRockAngle = 15.0f;
  static constexpr float kRockSpeed = 20.0f;
  // Burning at daybreak: this share of the full health every kBurnStep seconds.
  static constexpr float kBurnStep = 0.1f;

  Ref<GameObject> deathFXParent;
  // Set by the spawner before the start step, which scales it.
  float hp = 0.0f;
  float maxHp = 0.0f;
  float hpMultiplier = 1.0f;   // template
  float dmgMultiplier = 1.0f;  // template
  Ref<Image> hpBar;
  Ref<AudioSource> hitSound;  // optional: a quiet sound of each hit it survives
  float speed = 0.0f;  // template; world units per second
  float maxSpeed = 0.0f;
  Ref<GameObject> skinTransform;
  Ref<Animator> animator;
  std::vector<Ref<GameObject>> deathTemplates;  // template
  float timer = 0.0f;
  float collisionStayTimer = 0.0f;
  float damage = 0.0f;  // template; one hit, after the start step
  bool hasPlayerAsTarget = false;
  Ref<GameObject> canvasTransform;
  bool isAnimated = false;  // template
  Ref<Rigidbody2D> rb;
  bool isDed = false;

  void OnStart() override;
  void OnFrame() override;
  void OnContactPersist(GameObject& other) override;

  // Loses `dmg` health; the first time it reaches 0 the zombie dies.
  void TakeDamage(float dmg);
  // An arrow hit: the unslowed speed less the slow upgrade's share. Never stacks.
  void Slow();
  // Loses a hundredth of its full health every 0.1 s until dead. Run by the clock at daybreak.
  Routine Burn();
  // Faces the nearer of the hero and the nearest building.
  void UpdateTarget();
  // Swings the body of a kind without an animator between 0 and 15 degrees.
  Routine MoveRotation();

 private:
  // The placed building nearest to `here`, or nullptr; `distance` is infinite without one.
  GameObject* NearestBuilding(Vec2 here, float& distance) const;
  // Turns from `here`, the zombie's position, towards `target`.
  void Face(Vec2 here, Vec2 target);
  // Nothing turns a zombie but its start and Face (its body has a fixed rotation, its container
  // never turns), so the walking axis and the upright health bar are set here, once per turn,
  // instead of being derived again every frame.
  void Turned();
  void Hit(GameObject& other);
  void Die();
  void LeaveDeathEffect();

  Vec2 heading_{};  // the world right axis, where the zombie walks
};

}  // namespace nk
