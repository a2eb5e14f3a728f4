#include "platform/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_timer.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "platform/Collider2D.h"
#include "platform/ContactTracker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"

namespace nk {

namespace {

// The solver's passes per step. The position passes push overlapping bodies apart, and that is what
// stops a crowd walking into a wall by its transforms: three keep a pressed crowd out of the walls,
// two do not. The velocity passes only share out impulses between bodies that move by velocity (the
// hero); bodies at rest get no impulse however many passes run, so two are enough.
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 3;
constexpr uint16_t kAllLayers = 0xFFFF;
// A body is re-placed only when its object moved further than this (units, degrees). It absorbs the
// rounding of a position written back through a parent's transform.
constexpr float kMoveTolerance = 1e-4f;
constexpr float kTurnTolerance = 1e-3f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

bool Moved(Vec2 a, Vec2 b) { return (a - b).SqrLength() > kMoveTolerance * kMoveTolerance; }

bool Turned(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360.0f - d) > kTurnTolerance;
}

// The component as a collider, or nullptr, through the kept answers GetComponent uses: every
// object marked for destruction is walked.
Collider2D* AsCollider(Component* component) { return detail::CastTo<Collider2D>(component); }

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Collects the live colliders whose fat bounds meet a box; the caller tests exact shapes.
class CandidateQuery final : public b2QueryCallback {
 public:
  explicit CandidateQuery(std::vector<Collider2D*>& out) : out_(&out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c->gameObject().destroyed()) out_->push_back(c);
    return true;
  }

 private:
  std::vector<Collider2D*>* out_;
};

b2AABB Bounds(Vec2 centre, float halfExtent) {
  b2AABB box;
  box.lowerBound = ToB2(centre - Vec2{halfExtent, halfExtent});
  box.upperBound = ToB2(centre + Vec2{halfExtent, halfExtent});
  return box;
}

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: break;
  }
  return b2_staticBody;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      contacts_(std::make_unique<ContactTracker>()),
      world_(std::make_unique<b2World>(b2Vec2{0, 0})),
      inert_(std::make_unique<b2World>(b2Vec2{0, 0})) {
  masks_.fill(kAllLayers);
  world_->SetContactListener(contacts_.get());
  // Persist is owed on every step while touching, so nothing may fall asleep; shots are short and
  // movers slow, so the cheaper discrete step is enough.
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
  scenery_ = CreateBody(b2_staticBody, {}, 0.0f);
  b2BodyDef still;
  inertScenery_ = inert_->CreateBody(&still);
}

PhysicsWorld::~PhysicsWorld() = default;

// --- Scene settings ---

bool PhysicsWorld::LayerPairValid(int a, int b) {
  if (ValidLayer(a) && ValidLayer(b)) return true;
  Log::Error("physics layers are 0..{}, not {} and {}", kLayerCount - 1, a, b);
  return false;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (!LayerPairValid(a, b)) return;
  SetLayerPair(masks_, a, b, collide);
  std::vector<Collider2D*> moving;
  for (Collider2D* c : colliders_) {
    b2Filter filter = c->fixture_->GetFilterData();
    filter.maskBits = masks_[std::countr_zero(filter.categoryBits)];
    if (c->scenery_ && (filter.maskBits == 0) != (c->fixture_->GetBody() == inertScenery_)) {
      moving.push_back(c);
    } else {
      c->fixture_->SetFilterData(filter);
    }
  }
  for (Collider2D* c : moving) {
    Detach(*c);
    Attach(*c);
  }
  ReportEnds();
}

void PhysicsWorld::SetLayersPush(int a, int b, bool push) {
  if (!LayerPairValid(a, b)) return;
  contacts_->SetLayersPush(a, b, push);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  return ValidLayer(a) && ValidLayer(b) && (masks_[a] & (1u << b)) != 0;
}

uint16_t PhysicsWorld::CategoryOf(const GameObject& object) const {
  if (ValidLayer(object.layer())) return static_cast<uint16_t>(1u << object.layer());
  Log::Error("object {} has physics layer {}; using 0", object.name(), object.layer());
  return 1;
}

// --- Queries ---

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius) const {
  std::vector<Collider2D*> found;
  OverlapCircle(centre, radius, found);
  return found;
}

void PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out) const {
  out.clear();
  if (!(radius > 0.0f)) return;
  CandidateQuery query(out);
  QueryBoth(query, Bounds(centre, radius));
  std::erase_if(out, [&](const Collider2D* c) { return !c->OverlapsCircle(centre, radius); });
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->sequence_ < b->sequence_; });
}

Collider2D* PhysicsWorld::PointerColliderAt(Vec2 world) const {
  candidates_.clear();
  CandidateQuery query(candidates_);
  QueryBoth(query, Bounds(world, 0.0f));
  Collider2D* best = nullptr;
  for (Collider2D* c : candidates_) {
    if (!c->pointerSensitive || !c->ContainsPoint(world)) continue;
    const bool better = best == nullptr || c->pointerOrder > best->pointerOrder ||
                        (c->pointerOrder == best->pointerOrder && c->sequence_ > best->sequence_);
    if (better) best = c;
  }
  return best;
}

void PhysicsWorld::QueryBoth(b2QueryCallback& query, const b2AABB& box) const {
  world_->QueryAABB(&query, box);
  inert_->QueryAABB(&query, box);
}

// --- Frame loop ---

void PhysicsWorld::PullTransforms() {
  for (Rigidbody2D* r : bodies_) {
    const Transform::Placement placed = r->transform().world();  // one walk up for both
    const Vec2 position = placed.position;
    const float rotation = math::NormalizeDegrees(placed.rotation);
    if (!Moved(position, FromB2(r->body_->GetPosition())) && !Turned(rotation, r->syncedRotation_)) continue;
    r->body_->SetTransform(ToB2(position), rotation * math::kDeg2Rad);
    r->syncedRotation_ = rotation;
  }
}

void PhysicsWorld::Advance(float dt) {
  const auto start = std::chrono::steady_clock::now();
  for (Rigidbody2D* r : bodies_) {
    // Where each moving body stood, so only bodies the step moved write back.
    r->pulled_ = FromB2(r->body_->GetPosition());
    RestIfIdle(*r->body_);
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* r : bodies_) {
    if (r->type_ != BodyType::Static) WriteBack(*r);
  }
  lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++stepsTaken_;
}

void PhysicsWorld::RestIfIdle(b2Body& body) {
  // A kinematic body without velocity only moves when its transform is pulled, so the step has
  // nothing to integrate for it. Resting keeps it from seeding an island of its own (each island is
  // a solver set-up in Box2D; a night has a hundred shots in flight). It still collides: every
  // contact has a dynamic side, and dynamic bodies never sleep, so Box2D keeps updating the contact
  // and takes the resting body into the island of whatever it pushes. Giving it a velocity wakes it.
  if (body.GetType() != b2_kinematicBody || !body.IsAwake()) return;
  if (body.GetLinearVelocity() == b2Vec2_zero && body.GetAngularVelocity() == 0.0f) body.SetAwake(false);
}

void PhysicsWorld::WriteBack(Rigidbody2D& r) {
  const Vec2 position = FromB2(r.body_->GetPosition());
  if (position != r.pulled_) r.transform().SetPosition(position);
  if (r.body_->GetAngularVelocity() != 0.0f) {
    r.transform().SetRotation(r.body_->GetAngle() * math::kRad2Deg);
    r.syncedRotation_ = r.transform().rotation();
  }
}

void PhysicsWorld::DispatchContacts() {
  contacts_->DeliverBeginsAndPersists();
  // Objects destroyed by the callbacks leave physics now; their partners get their ends, whose
  // callbacks may destroy more.
  do {
    DetachDestroyed();
  } while (contacts_->DeliverEnds());
}

void PhysicsWorld::NoteDestruction(GameObject& object) {
  for (const auto& component : object.components()) {
    auto* c = AsCollider(component.get());
    if (c != nullptr && c->inPhysics()) doomed_.emplace_back(c);
  }
}

void PhysicsWorld::DetachDestroyed() {
  // Handles, since a collider may leave by itself first (disabled, or its object removed).
  for (const Ref<Collider2D>& ref : doomed_) {
    Collider2D* c = ref.Get();
    if (c != nullptr && c->inPhysics()) Detach(*c);
  }
  doomed_.clear();
}

void PhysicsWorld::BeginUnload() {
  if (unloading_) return;
  unloading_ = true;
  contacts_->Silence();
  // Everything leaves now and quietly: objects already marked for destruction are never removed one
  // by one, and objects kept for the next scene (already handed to it) move over to its world.
  std::vector<Rigidbody2D*> keptBodies;
  std::vector<Collider2D*> keptColliders;
  while (!colliders_.empty()) {
    Collider2D* c = colliders_.back();
    Detach(*c);
    if (&c->scene() != scene_) keptColliders.push_back(c);
  }
  while (!bodies_.empty()) {
    Rigidbody2D* r = bodies_.back();
    DropBody(*r);
    if (&r->scene() != scene_) keptBodies.push_back(r);
  }
  for (Rigidbody2D* r : keptBodies) r->scene().physics().Enter(*r);
  for (Collider2D* c : keptColliders) c->scene().physics().Enter(*c);
}

// --- Entering and leaving ---

void PhysicsWorld::Enter(Collider2D& collider) {
  if (collider.inPhysics() || unloading_ || collider.gameObject().destroyed()) return;
  Attach(collider);
}

void PhysicsWorld::Leave(Collider2D& collider) {
  if (!collider.inPhysics()) return;
  Detach(collider);
  ReportEnds();
}

void PhysicsWorld::Refresh(Collider2D& collider) {
  if (!collider.inPhysics()) return;
  Detach(collider);
  Attach(collider);
  ReportEnds();
}

void PhysicsWorld::Attach(Collider2D& collider) {
  GameObject& object = collider.gameObject();
  Rigidbody2D* rigidbody = object.GetComponent<Rigidbody2D>();
  b2Body* body = rigidbody != nullptr ? rigidbody->body_ : nullptr;
  // Scenery shares one static body with its place baked into the shape: Box2D walks every body on
  // every step, and a stage has thousands of tiles that never move.
  b2Transform pose;
  pose.SetIdentity();
  const uint16_t category = CategoryOf(object);
  const uint16_t mask = masks_[std::countr_zero(category)];
  if (body == nullptr) {
    // Scenery that collides with no layer is only ever queried, so it stays out of the stepped
    // world, whose broadphase would otherwise offer it to every moving body (a stage's tiles).
    body = mask == 0 ? inertScenery_ : scenery_;
    pose.Set(ToB2(object.transform().position()), object.transform().rotation() * math::kDeg2Rad);
    collider.scenery_ = true;
  }
  collider.fixture_ = collider.CreateFixture(*body, pose, category, mask);
  collider.world_ = this;
  if (collider.sequence_ == 0) collider.sequence_ = ++nextSequence_;
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
  if (!collider.scenery_) rigidbody->ApplyMass();
}

void PhysicsWorld::Detach(Collider2D& collider) {
  collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
  if (!collider.scenery_) {
    if (Rigidbody2D* r = collider.GetComponent<Rigidbody2D>()) r->ApplyMass();
  }
  collider.fixture_ = nullptr;
  collider.scenery_ = false;
  collider.world_ = nullptr;
  Collider2D* last = colliders_.back();
  colliders_[collider.slot_] = last;
  last->slot_ = collider.slot_;
  colliders_.pop_back();
}

void PhysicsWorld::Enter(Rigidbody2D& body) {
  if (body.inPhysics() || unloading_ || body.gameObject().destroyed()) return;
  body.body_ = CreateBody(ToB2(body.type_), body.transform().position(), body.transform().rotation());
  body.syncedRotation_ = body.transform().rotation();
  body.world_ = this;
  body.slot_ = bodies_.size();
  bodies_.push_back(&body);
  body.ApplyMass();
  body.ApplyVelocities();
  Reattach(body.gameObject());
}

void PhysicsWorld::Leave(Rigidbody2D& body) {
  if (!body.inPhysics()) return;
  // Its colliders go back to being scenery, unless their object is leaving with them.
  GameObject& object = body.gameObject();
  for (const auto& component : object.components()) {
    auto* c = AsCollider(component.get());
    if (c != nullptr && c->inPhysics() && !c->scenery_) Detach(*c);
  }
  DropBody(body);
  if (!unloading_ && !object.destroyed()) {
    for (const auto& component : object.components()) {
      auto* c = AsCollider(component.get());
      if (c != nullptr && c->isActiveAndEnabled() && !c->inPhysics()) Attach(*c);
    }
  }
  ReportEnds();
}

void PhysicsWorld::DropBody(Rigidbody2D& body) {
  // The velocities stay with the component for when it comes back.
  body.velocity_ = FromB2(body.body_->GetLinearVelocity());
  body.angularVelocity_ = body.body_->GetAngularVelocity() * math::kRad2Deg;
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  body.world_ = nullptr;
  Rigidbody2D* last = bodies_.back();
  bodies_[body.slot_] = last;
  last->slot_ = body.slot_;
  bodies_.pop_back();
}

void PhysicsWorld::Reattach(GameObject& object) {
  for (const auto& component : object.components()) {
    auto* c = AsCollider(component.get());
    if (c == nullptr || !c->inPhysics()) continue;
    Detach(*c);
    Attach(*c);
  }
  ReportEnds();
}

void PhysicsWorld::ApplyBodyType(Rigidbody2D& body) {
  if (!body.inPhysics()) return;
  // Box2D drops the body's contacts on a type change; they begin again at the next step.
  body.body_->SetType(ToB2(body.type_));
  body.ApplyMass();
  ReportEnds();
}

b2Body* PhysicsWorld::CreateBody(int type, Vec2 position, float rotation) {
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(type);
  def.position = ToB2(position);
  def.angle = rotation * math::kDeg2Rad;
  def.fixedRotation = true;
  def.allowSleep = false;
  return world_->CreateBody(&def);
}

void PhysicsWorld::ReportEnds() {
  if (!unloading_) contacts_->DeliverEnds();
}

}  // namespace nk

#if !defined(__EMSCRIPTEN__)
// Box2D times every island of every step with its own profiling clock (several clock reads per
// island), which the game never reads. These stand-ins take the place of Box2D's own, so the step
// reads no clock. The web build's Box2D already has an empty clock.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif
