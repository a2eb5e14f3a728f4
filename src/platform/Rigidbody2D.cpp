/*
 * Holds a body's settings and passes them to its Box2D body while one exists. Enabling enters the
 * scene's physics world; disabling or destroying leaves it. Angular velocity is in degrees here
 * and in radians in Box2D, so it is converted at each crossing.
 */
#include "platform/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"

namespace nk {

// Sharing the body pointer or world slot would make two components drive one body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      type_(other.type_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      mass_(other.mass_) {}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (world_ != nullptr) world_->ApplyBodyType(*this);
}

Vec2 Rigidbody2D::velocity() const {
  // The live body is asked first because contacts change its velocity without updating velocity_.
  if (body_ == nullptr) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_ != nullptr) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ != nullptr ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0.0f)) {
    Log::Error("body mass {} is not positive", mass);
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  // The mass stays in mass_ meanwhile, so a later call can still apply it.
  if (body_ == nullptr || type_ != BodyType::Dynamic) return;
  // Centre at the object's origin and no inertia: rotation is the game's, never the solver's.
  b2MassData data;
  data.mass = mass_;
  data.center.SetZero();
  data.I = 0.0f;
  body_->SetMassData(&data);
}

void Rigidbody2D::ApplyVelocities() {
  // There is no null check, so body_ must exist before this is called.
  body_->SetLinearVelocity({velocity_.x, velocity_.y});
  body_->SetAngularVelocity(angularVelocity_ * math::kDeg2Rad);
}

void Rigidbody2D::OnEnable() { scene().physics().Enter(*this); }

void Rigidbody2D::OnDisable() {
  if (world_ != nullptr) world_->Leave(*this);
}

void Rigidbody2D::OnDestroy() {
  if (world_ != nullptr) world_->Leave(*this);
}

}  // namespace nk
