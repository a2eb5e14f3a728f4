#pragma once
// The objects of a scene that may have a per-frame (or a physics) step, in creation order, so the
// frame walks a few hundred zombies, towers and shots instead of every tile of the map. An object
// joins when a component is attached to it and leaves once each of its components has shown that
// it has no such step (its base hook ran and marked it), or when it is removed. The walk itself
// applies the same tests as before: shown object, enabled and started component.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace nk {

class StepList {
 public:
  // `unusedMark` is the Component step bit this list is for.
  explicit StepList(uint8_t unusedMark) : mark_(unusedMark) {}

  void Add(GameObject& object);
  // Drops every object marked for destruction (at the end of the frame, before they go).
  void DropDestroyed();
  void Clear();
  size_t size() const { return objects_.size(); }

  // Runs `step` on every enabled, started component of every listed shown object, in creation order.
  template <class Step>
  void Run(Step step) {
    walking_ = true;
    size_t kept = 0;
    for (GameObject* o : objects_) {
      if (RunObject(*o, step)) objects_[kept++] = o;
    }
    objects_.resize(kept);
    walking_ = false;
    MergeArrivals();
  }

 private:
  // Steps one object; answers whether it stays listed.
  template <class Step>
  bool RunObject(GameObject& o, Step& step) {
    if (!o.activeInHierarchy_) return true;
    bool steps = false;
    // Index loop: a step may add components to its own object (they start next frame).
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if ((c.stepsUnused_ & mark_) != 0) continue;
      if (c.enabled_ && c.started_) step(c);
      steps = steps || (c.stepsUnused_ & mark_) == 0;
    }
    if (!steps) o.steppingLists_ &= static_cast<uint8_t>(~mark_);
    return steps;
  }
  void Insert(GameObject& object);
  void MergeArrivals();

  std::vector<GameObject*> objects_;
  // Objects that joined during a walk; their new components have not started, so nothing is missed.
  std::vector<GameObject*> arrivals_;
  uint8_t mark_;
  bool walking_ = false;
};

}  // namespace nk
