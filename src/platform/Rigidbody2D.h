#pragma once
// A simulated body for the colliders of its own object. Dynamic bodies are moved by their velocity
// and pushed by solid contacts; kinematic bodies move by their velocity and push without being
// pushed; static ones stay put. Every body takes its object's transform before each physics step,
// so moving the object moves the body; after the step moving bodies write their position back.
// Rotation is never changed by contacts (fixed rotation); only an angular velocity turns a body.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;

namespace nk {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  // A copy (template instancing) takes the settings and the velocities, never the body.
  Rigidbody2D(const Rigidbody2D& other);

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Mass of a dynamic body, whatever its shapes (positive).
  float mass() const { return mass_; }
  void SetMass(float mass);

  bool inPhysics() const { return body_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void ApplyMass();
  void ApplyVelocities();

  BodyType type_ = BodyType::Dynamic;
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;
  float mass_ = 1.0f;

  // Physics state; never copied.
  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  float syncedRotation_ = 0.0f;  // the object rotation (degrees) the body last took or gave
  Vec2 pulled_{};                // where the body stood before the world step
  size_t slot_ = 0;              // index in the world's body list
};

}  // namespace nk
