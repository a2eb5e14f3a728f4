#pragma once
// The objects of a scene that may have a per-frame (or a physics) step, in creation order, so the
// frame walks a few hundred zombies, towers and shots instead of every tile of the map. An object
// joins when a component is attached to it and leaves once each of its components has shown that
// it has no such step (its base hook ran and marked it), or when it is removed. A hidden object
// the walk comes across is parked: it stays listed but out of the walk until it is shown again, so
// the hidden parts of a stage (a marker under every tile, closed panels) cost nothing per frame.
// The walk itself applies the same tests as before: shown object, enabled and started component.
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
  // `object` was shown: a parked object rejoins the walk.
  void Unpark(GameObject& object);
  // Drops every object marked for destruction (at the end of the frame, before they go).
  void DropDestroyed();
  // Forgets every object; the caller resets the flags of the objects it keeps.
  void Clear();

  // Runs `step` on every enabled, started component of every listed shown object, in creation order.
  template <class Step>
  void Run(Step step) {
    walking_ = true;
    size_t kept = 0;
    // Index loop: an object shown by a step joins the walk ahead of the cursor (see Unpark).
    for (cursor_ = 0; cursor_ < objects_.size(); ++cursor_) {
      GameObject* o = objects_[cursor_];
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
    if (!o.activeInHierarchy_) {
      o.steppingLists_ |= parkedMark();
      return false;
    }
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
  // The GameObject::steppingLists_ bit of an object this list holds but has parked.
  uint8_t parkedMark() const { return static_cast<uint8_t>(mark_ << 4); }
  void Insert(GameObject& object);
  // Inserts in creation order among the objects from `from` on.
  void Place(std::vector<GameObject*>::iterator from, GameObject& object);
  void MergeArrivals();

  std::vector<GameObject*> objects_;
  // Objects that joined during a walk; their new components have not started, so nothing is missed.
  std::vector<GameObject*> arrivals_;
  uint8_t mark_;
  bool walking_ = false;
  size_t cursor_ = 0;  // the object the walk is at
};

}  // namespace nk
