/*
 * Stores only local values and derives world ones by walking up the parents on each read, so
 * moving a parent needs no update of its children. The setters invert that walk against the
 * current parent, which is why SetParent relinks first and restores world values afterwards.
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

// Scale, then rotate, then translate; position() calls this on the parent, so the two recurse up
// to the root.
Vec2 Transform::TransformPoint(Vec2 local) const {
  return position() + math::Rotate(Vec2::Scale(lossyScale(), local), RawWorldRotation());
}

Vec2 Transform::position() const {
  const Transform* p = ParentTransform(*this);
  return p != nullptr ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
  const Transform* p = ParentTransform(*this);
  if (p == nullptr) {
    localPosition_ = world;
    return;
  }
  // Undoes TransformPoint in reverse order. With an unrotated parent at x = 10 and scale 2, world
  // x = 14 becomes local 2.
  const Vec2 offset = math::Rotate(world - p->position(), -p->RawWorldRotation());
  const Vec2 s = p->lossyScale();
  // A zero parent scale has no inverse; that axis falls back to 0 instead of dividing by zero.
  localPosition_ = {s.x != 0.0f ? offset.x / s.x : 0.0f, s.y != 0.0f ? offset.y / s.y : 0.0f};
}

void Transform::SetRotation(float degrees) {
  const Transform* p = ParentTransform(*this);
  localRotation_ = p != nullptr ? degrees - p->RawWorldRotation() : degrees;
}

GameObject* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

void Transform::SetParent(GameObject* parent, bool keepWorld) {
  // World values must be read before the links change, since they depend on the old parent.
  const Vec2 worldPos = position();
  const float worldRot = RawWorldRotation();
  const Vec2 worldScale = lossyScale();
  if (parent_ != nullptr) std::erase(parent_->transform().children_, owner_);
  parent_ = parent;
  if (parent_ != nullptr) parent_->transform().children_.push_back(owner_);
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec2 ps = parent_ != nullptr ? parent_->transform().lossyScale() : Vec2{1, 1};
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
  }
  // Called last, so the hook sees the new links and the final local values.
  owner_->OnParentChanged();
}

}  // namespace nk
