/*
 * Works out world values by climbing the parent chain on each read, so moving a parent needs no
 * update of its children. The setters run the same arithmetic backwards against the parent's
 * current placement and store only local values. SetParent joins the two, reading the placement
 * under the old parent and setting it again under the new one.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace nk {

namespace {
const Transform* ParentTransform(const Transform& t) {
  return t.parent() != nullptr ? &t.parent()->transform() : nullptr;
}
}  // namespace

float Transform::RawWorldRotation() const {
  const Transform* p = ParentTransform(*this);
  return p != nullptr ? p->RawWorldRotation() + localRotation_ : localRotation_;
}

Vec2 Transform::lossyScale() const {
  const Transform* p = ParentTransform(*this);
  return p != nullptr ? Vec2::Scale(p->lossyScale(), localScale_) : localScale_;
}

// A root's placement is its local one, read inline; many objects sit right under a root (every
// zombie under the zombies' container), so their parent's placement costs no further call.
Transform::Placement Transform::PlacementUnderParent() const {
  // parent_ must not be null here; world() answers for roots itself.
  const Transform& p = parent_->transform();
  const Placement up = p.world();
  return {p.PlaceIn(up, localPosition_), Vec2::Scale(up.scale, localScale_), up.rotation + localRotation_};
}

void Transform::WorkOutTurn(float worldDegrees) const {
  turnDegrees_ = worldDegrees;
  turn_ = math::TurnOf(worldDegrees);
}

void Transform::SetPosition(Vec2 worldPosition) {
  const Transform* p = ParentTransform(*this);
  if (p == nullptr) {
    localPosition_ = worldPosition;
    return;
  }
  const Placement up = p->world();
  // Undoes PlaceIn in reverse order: offset, turn, then scale. An axis the parent scales to zero
  // cannot be divided back, so its local coordinate becomes 0.
  const Vec2 offset = math::Rotate(worldPosition - up.position, -up.rotation);
  const Vec2 s = up.scale;
  localPosition_ = {s.x != 0.0f ? offset.x / s.x : 0.0f, s.y != 0.0f ? offset.y / s.y : 0.0f};
}

void Transform::SetRotation(float degrees) {
  const Transform* p = ParentTransform(*this);
  // The difference is stored unwrapped: 30 under a parent at 350 gives -320, which reads back as
  // 30.
  localRotation_ = p != nullptr ? degrees - p->RawWorldRotation() : degrees;
}

GameObject* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

void Transform::SetParent(GameObject* parent, bool keepWorld) {
  // Must be read before parent_ changes, since world() goes through it.
  const Placement was = world();
  if (parent_ != nullptr) std::erase(parent_->transform().children_, owner_);
  parent_ = parent;
  if (parent_ != nullptr) parent_->transform().children_.push_back(owner_);
  if (keepWorld) {
    SetPosition(was.position);
    SetRotation(was.rotation);
    const Vec2 ps = parent_ != nullptr ? parent_->transform().lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent of scale 4 becomes local 0.5; on a zero parent axis the old
    // world scale is stored as it is.
    localScale_ = {ps.x != 0 ? was.scale.x / ps.x : was.scale.x, ps.y != 0 ? was.scale.y / ps.y : was.scale.y};
  }
  owner_->OnParentChanged();
}

}  // namespace nk
