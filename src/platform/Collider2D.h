#pragma once
// A collision shape on an object: a box, a circle or a convex polygon, solid or a sensor. It is in
// physics while it is enabled on a shown object that is not marked for destruction. On an object with
// an enabled Rigidbody2D it moves with that body; without one it is scenery: fixed where its object
// stands when the collider enters physics (give moving objects a Rigidbody2D).
// Geometry is in the object's own units; the transform's scale does not resize it.
//
// One component for all three shapes: the game asks for "the collider" of an object, the queries
// answer colliders, and the shapes differ only in a few numbers.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class b2Fixture;
struct b2Transform;

namespace nk {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D final : public Behaviour<Collider2D> {
 public:
  enum class Shape { Box, Circle, Polygon };
  // A convex polygon has at most this many corners.
  static constexpr int kMaxPolygonPoints = 8;

  Collider2D() = default;
  // A copy (template instancing) takes the settings; it enters physics on its own.
  Collider2D(const Collider2D& other);

  // Shape setters take effect at once, also while in physics. Invalid sizes are logged and ignored.
  void SetBox(Vec2 size, Vec2 offset = {});
  void SetCircle(float radius, Vec2 offset = {});
  // Any order of points; their convex hull (3 to 8 corners) is the shape.
  void SetPolygon(const std::vector<Vec2>& points);
  Shape shape() const { return shape_; }
  Vec2 size() const { return size_; }
  float radius() const { return radius_; }
  Vec2 offset() const { return offset_; }
  // The polygon's corners, counter-clockwise (a box's corners too).
  std::vector<Vec2> points() const;

  // A sensor reports contacts like a solid collider but never pushes or is pushed.
  bool isSensor() const { return sensor_; }
  void SetSensor(bool sensor);

  // World pointer events: only pointer-sensitive colliders are hit; the higher order wins.
  bool pointerSensitive = false;
  int pointerOrder = 0;

  bool inPhysics() const { return fixture_ != nullptr; }
  // The Rigidbody2D this collider moves with; nullptr for scenery or when out of physics.
  Rigidbody2D* attachedRigidbody() const;

  // Exact geometry at the body's current place (no collision skin). Meaningful while in physics.
  bool OverlapsCircle(Vec2 centre, float radius) const;
  bool ContainsPoint(Vec2 world) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  // The shape is placed on `body` at `pose` (scenery shares one body, so its pose is baked in).
  b2Fixture* CreateFixture(b2Body& body, const b2Transform& pose, uint16_t category, uint16_t mask);

  Shape shape_ = Shape::Box;
  Vec2 size_{1.0f, 1.0f};
  float radius_ = 0.5f;
  Vec2 offset_{};
  std::vector<Vec2> hull_;  // polygon corners, counter-clockwise
  bool sensor_ = false;

  // Physics state; never copied.
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  bool scenery_ = false;       // on the world's shared scenery body
  uint64_t sequence_ = 0;      // creation order among this world's colliders
  size_t slot_ = 0;            // index in the world's collider list
};

}  // namespace nk
