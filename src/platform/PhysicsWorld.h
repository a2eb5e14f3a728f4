#pragma once
// One 2D physics world per scene: top-down (no gravity), stepped by the frame loop at the fixed step.
// Bodies come from Rigidbody2D and Collider2D components; contacts are collected during the world
// step and handed to the objects' components after it, so a contact hook may create, hide or destroy
// anything. Box2D stays behind this header.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

class b2World;
class b2Body;
class b2QueryCallback;
struct b2AABB;

namespace nk {

class Scene;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactTracker;

class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 16;
  // Per layer, a set of layers as bits.
  using LayerMasks = std::array<uint16_t, kLayerCount>;

  explicit PhysicsWorld(Scene& scene);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // --- Scene settings ---
  // The collision matrix over object layers 0..15. Every pair collides until told otherwise. Only
  // solid response and contact reports are filtered; queries see every layer.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  // Colliding layers push each other apart unless told otherwise; a pair that does not still
  // touches, and its contacts are reported as any other's, but its bodies pass through each other.
  void SetLayersPush(int a, int b, bool push);

  // --- Queries (exact shapes; objects marked for destruction are left out) ---
  // Colliders whose shape overlaps the circle, sensors included, in collider creation order. A shape
  // that only touches the rim does not count.
  std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius) const;
  // The same, into `out` (cleared first), for callers that keep one vector.
  void OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out) const;
  // The pointer-sensitive collider containing `world` (border included): the highest pointerOrder
  // wins, then the latest created. nullptr when none.
  Collider2D* PointerColliderAt(Vec2 world) const;

  // --- Frame loop (Engine::RunFrame) ---
  // Every Rigidbody2D body takes its object's world position and rotation.
  void PullTransforms();
  // The world step; moving bodies then write their positions back to their objects.
  void Advance(float dt);
  // How long the last Advance took (wall clock) and how many have run: the frame budget measures the
  // rest of a frame against the step the frame itself took.
  double lastStepSeconds() const { return lastStepSeconds_; }
  uint64_t stepsTaken() const { return stepsTaken_; }
  // Contact begin, then persist for every touching pair, then end, to every component of both objects.
  void DispatchContacts();

  // The bodies in physics, in no particular order.
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

  // --- Scene side ---
  // `object` was marked for destruction: its colliders leave after the next step's contacts.
  void NoteDestruction(GameObject& object);
  // The scene is going away: every body leaves at once without contact reports; those of objects
  // already handed to the next scene enter its world.
  void BeginUnload();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  // Component side: entering and leaving physics. Leave* reports the contact ends it causes.
  void Enter(Collider2D& collider);
  void Leave(Collider2D& collider);
  void Enter(Rigidbody2D& body);
  void Leave(Rigidbody2D& body);
  // Rebuilds a collider's fixture after a shape or sensor change.
  void Refresh(Collider2D& collider);
  void ApplyBodyType(Rigidbody2D& body);

  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void DropBody(Rigidbody2D& body);
  // Moves the colliders of `object` that are in physics onto the body they now belong to.
  void Reattach(GameObject& object);
  b2Body* CreateBody(int type, Vec2 position, float rotation);
  // Both layers are 0..15; otherwise logs the pair and answers false.
  static bool LayerPairValid(int a, int b);
  uint16_t CategoryOf(const GameObject& object) const;
  void DetachDestroyed();
  // Both worlds' fixtures whose fat bounds meet `box`.
  void QueryBoth(b2QueryCallback& query, const b2AABB& box) const;
  static void RestIfIdle(b2Body& body);
  void WriteBack(Rigidbody2D& body);
  void ReportEnds();

  Scene* scene_;
  std::unique_ptr<ContactTracker> contacts_;  // outlives world_, which reports into it
  std::unique_ptr<b2World> world_;
  // Scenery colliders on layers that collide with nothing, which only queries look at. Never stepped.
  std::unique_ptr<b2World> inert_;
  b2Body* scenery_ = nullptr;                 // every other collider without a Rigidbody2D
  b2Body* inertScenery_ = nullptr;            // every collider of inert_
  std::vector<Collider2D*> colliders_;        // in physics, any order (each knows its slot)
  std::vector<Rigidbody2D*> bodies_;          // in physics, any order (each knows its slot)
  std::vector<Ref<Collider2D>> doomed_;       // colliders of objects marked for destruction
  mutable std::vector<Collider2D*> candidates_;  // scratch for PointerColliderAt, run every frame
  LayerMasks masks_;
  uint64_t nextSequence_ = 0;
  double lastStepSeconds_ = 0.0;
  uint64_t stepsTaken_ = 0;
  bool unloading_ = false;
};

}  // namespace nk
