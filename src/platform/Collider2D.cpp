/*
 * Keeps a collider's shape settings, builds a Box2D fixture from them and answers exact overlap
 * queries against that fixture. The setters check and store their input, then ask the physics
 * world to refresh the collider if it is in one. Enabling enters the scene's physics; disabling or
 * destroying leaves it. The queries read the fixture rather than the stored settings, so they
 * answer false while there is none.
 */
#include "platform/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"

namespace nk {

namespace {

// Positive when o, a, b turn left, zero when they are collinear: (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull, counter-clockwise, without collinear points (monotone chain).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Sorting has put equal points side by side, which `unique` needs to drop the duplicates.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Vec2> hull(points.size() * 2);
  size_t k = 0;
  // Lower chain, left to right: the last corner is dropped until the new point makes a strict left
  // turn.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
    hull[k++] = points[i];
  }
  // Upper chain, right to left. `lower` keeps this pass from popping the end of the lower chain.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0.0f) --k;
    hull[k++] = points[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry goes: a square leaves five
  // entries, four are kept. Collinear input shrinks to two points, which UsableHull rejects.
  hull.resize(k - 1);
  return hull;
}

// Box2D merges corners closer than its slop, which would silently change the shape.
bool UsableHull(const std::vector<Vec2>& hull) {
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(Collider2D::kMaxPolygonPoints)) return false;
  for (size_t i = 0; i < hull.size(); ++i) {
    if (Vec2::Distance(hull[i], hull[(i + 1) % hull.size()]) <= b2_linearSlop) return false;
  }
  return true;
}

float SegmentDistanceSquared(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  const b2Vec2 ab = b - a;
  // Clamping keeps the closest point on the segment: for a (0,0), b (2,0), p (3,1), t is 1.5,
  // becomes 1, and the squared distance is 2. The division needs a and b to differ, which the
  // setters' minimum lengths ensure.
  const float t = std::clamp(b2Dot(p - a, ab) / b2Dot(ab, ab), 0.0f, 1.0f);
  const b2Vec2 closest = a + t * ab;
  return b2DistanceSquared(p, closest);
}

// How far `p` lies outside the polygon along its worst edge normal; <= 0 means inside or on the edge.
float Separation(const b2PolygonShape& polygon, b2Vec2 p) {
  float worst = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < polygon.m_count; ++i) {
    worst = std::max(worst, b2Dot(polygon.m_normals[i], p - polygon.m_vertices[i]));
  }
  return worst;
}

// The polygon's true corners, not Box2D's rounded skin around them.
bool PolygonOverlapsCircle(const b2PolygonShape& polygon, b2Vec2 centre, float radius) {
  // Tested first because a centre deep inside a large polygon can be farther than `radius` from
  // every edge.
  if (Separation(polygon, centre) <= 0.0f) return true;
  const float limit = radius * radius;
  for (int i = 0; i < polygon.m_count; ++i) {
    const b2Vec2 a = polygon.m_vertices[i];
    const b2Vec2 b = polygon.m_vertices[(i + 1) % polygon.m_count];
    if (SegmentDistanceSquared(centre, a, b) < limit) return true;
  }
  return false;
}

// Also rejects NaN and infinity. The lower bound is Box2D's slop rather than zero.
bool ValidLength(float v) { return std::isfinite(v) && v > b2_linearSlop; }

}  // namespace

// The world, fixture and slot keep their defaults: a copied fixture pointer would lead to a
// fixture whose user data names the original collider.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      pointerSensitive(other.pointerSensitive),
      pointerOrder(other.pointerOrder),
      shape_(other.shape_),
      size_(other.size_),
      radius_(other.radius_),
      offset_(other.offset_),
      hull_(other.hull_),
      sensor_(other.sensor_) {}

void Collider2D::SetBox(Vec2 size, Vec2 offset) {
  if (!ValidLength(size.x) || !ValidLength(size.y)) {
    Log::Error("collider box size ({}, {}) is not positive", size.x, size.y);
    return;
  }
  shape_ = Shape::Box;
  size_ = size;
  offset_ = offset;
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::SetCircle(float radius, Vec2 offset) {
  if (!ValidLength(radius)) {
    Log::Error("collider circle radius {} is not positive", radius);
    return;
  }
  shape_ = Shape::Circle;
  radius_ = radius;
  offset_ = offset;
  if (world_ != nullptr) world_->Refresh(*this);
}

void Collider2D::SetPolygon(const std::vector<Vec2>& points) {
  std::vector<Vec2> hull = ConvexHull(points);
  if (!UsableHull(hull)) {
    Log::Error("collider polygon of {} points has {} usable corners (3 to {} needed)", points.size(), hull.size(),
               kMaxPolygonPoints);
    return;
  }
  shape_ = Shape::Polygon;
  hull_ = std::move(hull);
  // Polygon points already include their placement, so an offset left from an earlier box or
  // circle is cleared.
  offset_ = {};
  if (world_ != nullptr) world_->Refresh(*this);
}

std::vector<Vec2> Collider2D::points() const {
  switch (shape_) {
    case Shape::Box: {
      const Vec2 h = size_ * 0.5f;
      // From the lower left corner: size (2,1) with offset (1,0) gives (0,-0.5), (2,-0.5),
      // (2,0.5), (0,0.5). A circle has no corners and returns an empty list.
      return {offset_ + Vec2{-h.x, -h.y}, offset_ + Vec2{h.x, -h.y}, offset_ + h, offset_ + Vec2{-h.x, h.y}};
    }
    case Shape::Polygon: return hull_;
    case Shape::Circle: break;
  }
  return {};
}

void Collider2D::SetSensor(bool sensor) {
  if (sensor_ == sensor) return;
  sensor_ = sensor;
  if (world_ != nullptr) world_->Refresh(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Scenery sits on the shared body, so a Rigidbody2D on the same object is not what it moves
  // with.
  if (fixture_ == nullptr || scenery_) return nullptr;
  return GetComponent<Rigidbody2D>();
}

b2Fixture* Collider2D::CreateFixture(b2Body& body, const b2Transform& pose, uint16_t category, uint16_t mask) {
  b2FixtureDef def;
  def.friction = 0.0f;  // top-down: nothing should drag along a wall
  def.density = 0.0f;   // the Rigidbody2D sets the mass
  def.isSensor = sensor_;
  def.filter.categoryBits = category;
  def.filter.maskBits = mask;
  // Leads from a Box2D fixture back to its collider, so the fixture must not outlive this object.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  b2CircleShape circle;
  b2PolygonShape polygon;
  if (shape_ == Shape::Circle) {
    circle.m_p = b2Mul(pose, b2Vec2(offset_.x, offset_.y));
    circle.m_radius = radius_;
    def.shape = &circle;
  } else if (shape_ == Shape::Box) {
    // SetAsBox takes half extents. The offset is turned and moved by `pose`, and the box also
    // takes the pose's angle.
    polygon.SetAsBox(size_.x * 0.5f, size_.y * 0.5f, b2Mul(pose, b2Vec2(offset_.x, offset_.y)), pose.q.GetAngle());
    def.shape = &polygon;
  } else {
    std::array<b2Vec2, kMaxPolygonPoints> corners;
    // The fixed array suffices because SetPolygon stores no hull with more than kMaxPolygonPoints
    // corners.
    for (size_t i = 0; i < hull_.size(); ++i) corners[i] = b2Mul(pose, b2Vec2(hull_[i].x, hull_[i].y));
    polygon.Set(corners.data(), static_cast<int32>(hull_.size()));
    def.shape = &polygon;
  }
  // Box2D clones the shape, so the local shapes may go out of scope.
  return body.CreateFixture(&def);
}

bool Collider2D::OverlapsCircle(Vec2 centre, float radius) const {
  if (fixture_ == nullptr) return false;
  // Fixture shapes are stored in body space, so the query point is moved there instead of
  // transforming the shape.
  const b2Vec2 local = b2MulT(fixture_->GetBody()->GetTransform(), b2Vec2(centre.x, centre.y));
  const b2Shape* s = fixture_->GetShape();
  if (s->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(s);
    const float reach = circle->m_radius + radius;
    // Strict, so touching is not overlapping: two radii of 0.5 at distance 1 give false.
    // ContainsPoint, in contrast, counts the rim as inside.
    return b2DistanceSquared(local, circle->m_p) < reach * reach;
  }
  return PolygonOverlapsCircle(*static_cast<const b2PolygonShape*>(s), local, radius);
}

bool Collider2D::ContainsPoint(Vec2 world) const {
  if (fixture_ == nullptr) return false;
  const b2Vec2 local = b2MulT(fixture_->GetBody()->GetTransform(), b2Vec2(world.x, world.y));
  const b2Shape* s = fixture_->GetShape();
  if (s->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(s);
    return b2DistanceSquared(local, circle->m_p) <= circle->m_radius * circle->m_radius;
  }
  return Separation(*static_cast<const b2PolygonShape*>(s), local) <= 0.0f;
}

void Collider2D::OnEnable() { scene().physics().Enter(*this); }

void Collider2D::OnDisable() {
  // Leaves the world it actually entered; a collider that is in none has nothing to undo.
  if (world_ != nullptr) world_->Leave(*this);
}

void Collider2D::OnDestroy() {
  if (world_ != nullptr) world_->Leave(*this);
}

}  // namespace nk
