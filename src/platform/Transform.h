#pragma once
// Position, rotation about the screen axis and scale of an object, relative to its parent.
// World values are derived on read; setting a world value stores the matching local one.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace nk {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  Vec2 position() const { return world().position; }
  void SetPosition(Vec2 worldPosition);

  // Angles read back in [0, 360); any value may be set.
  float localRotation() const { return math::NormalizeDegrees(localRotation_); }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  float rotation() const { return math::NormalizeDegrees(RawWorldRotation()); }
  void SetRotation(float degrees);

  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }
  Vec2 lossyScale() const;

  // Unit axes turned by the world rotation (scale plays no part).
  Vec2 right() const { return math::RightAxis(TurnAt(RawWorldRotation())); }
  Vec2 up() const { return math::UpAxis(TurnAt(RawWorldRotation())); }
  // World point of a point given in this transform's local space.
  Vec2 TransformPoint(Vec2 local) const { return PlaceIn(world(), local); }
  // The same for several points, with one walk up the parents for all of them.
  template <size_t N>
  std::array<Vec2, N> TransformPoints(const std::array<Vec2, N>& local) const {
    const Placement w = world();
    const Turn& turn = TurnAt(w.rotation);
    std::array<Vec2, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = PlaceIn(w, turn, local[i]);
    return out;
  }

  // World position, scale and rotation (not brought into [0, 360)), from one walk up the
  // parents, for a reader that needs more than one of them.
  struct Placement {
    Vec2 position;
    Vec2 scale;
    float rotation;
  };
  Placement world() const { return parent_ == nullptr ? localPlacement() : PlacementUnderParent(); }

  GameObject* parent() const { return parent_; }
  // A reparented child goes last among its new siblings. With `keepWorld` the object keeps its
  // world position, rotation and scale.
  void SetParent(GameObject* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }

  GameObject& gameObject() const { return *owner_; }

 private:
  friend class GameObject;
  friend class Scene;
  float RawWorldRotation() const;
  Placement PlacementUnderParent() const;
  // `local` placed by `w`, this transform's own world placement.
  Vec2 PlaceIn(const Placement& w, Vec2 local) const { return PlaceIn(w, TurnAt(w.rotation), local); }
  static Vec2 PlaceIn(const Placement& w, const Turn& turn, Vec2 local) {
    return w.position + math::Rotate(Vec2::Scale(w.scale, local), turn);
  }
  // The cosine and sine of `worldDegrees`, this transform's world rotation. They are kept for the
  // angle they were worked out for (compared bit for bit, so a cached value is the one the library
  // would give again), and most objects keep their angle for many reads: a zombie's children and
  // every corner of its drawing turn by the zombie's angle.
  const Turn& TurnAt(float worldDegrees) const {
    if (!math::SameBits(worldDegrees, turnDegrees_)) WorkOutTurn(worldDegrees);
    return turn_;
  }
  void WorkOutTurn(float worldDegrees) const;
  // What a root's world placement is: its local one.
  Placement localPlacement() const { return {localPosition_, localScale_, localRotation_}; }

  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  mutable float turnDegrees_ = 0.0f;
  mutable Turn turn_{};
};

}  // namespace nk
