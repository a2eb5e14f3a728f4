#pragma once
// The components of a scene that may have a per-frame (or a physics) step, in creation order of
// their objects and then in component order, so the frame walks the few hundred parts of zombies,
// towers and shots that step instead of every part of every tile of the map. A component joins
// when it is attached and leaves once it has shown that it has no such step (its base hook ran and
// marked it; a mark is never taken back), or when its object is removed. The components of a
// hidden object the walk comes across are parked: they are out of the walk until the object is
// shown again, so the hidden parts of a stage (a marker under every tile, closed panels) cost
// nothing per frame. The walk itself applies the same tests as always: shown object (read once per
// object, at its first listed component), enabled and started component.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace nk {

class StepList {
 public:
  // `unusedMark` is the Component step bit this list is for; GameObject::steppingLists_ has the
  // same bit set while this list holds the object's components parked.
  explicit StepList(uint8_t unusedMark) : mark_(unusedMark) {}

  void Add(Component& component);
  // Every component of `object` (an object handed over from another scene).
  void Add(GameObject& object);
  // `object` was shown: the components of a parked object rejoin the walk.
  void Unpark(GameObject& object);
  // Drops the components of the objects marked for destruction (at the end of the frame), all of
  // which were made at `firstSequence` or later.
  void DropDestroyed(uint64_t firstSequence);
  // Forgets every component; the caller resets the flags of the objects it keeps.
  void Clear();

  // Runs `step` on every enabled, started listed component of a shown object, in list order.
  template <class Step>
  void Run(Step step) {
    walking_ = true;
    size_t kept = 0;
    const GameObject* object = nullptr;
    bool shown = false;
    // Index loop: the parts of an object shown by a step join the walk ahead of the cursor.
    for (cursor_ = 0; cursor_ < components_.size(); ++cursor_) {
      Component& c = *components_[cursor_];
      if (c.object_ != object) {
        object = c.object_;
        shown = object->activeInHierarchy_;
        if (!shown) c.object_->steppingLists_ |= mark_;  // parked
      }
      if (shown && Visit(c, step)) components_[kept++] = &c;
    }
    components_.resize(kept);
    walking_ = false;
    MergeArrivals();
  }

 private:
  // Steps one component; answers whether it stays listed.
  template <class Step>
  bool Visit(Component& c, Step& step) {
    if ((c.stepsUnused_ & mark_) != 0) return false;
    if (c.enabled_ && c.started_) step(c);
    return (c.stepsUnused_ & mark_) == 0;
  }
  // List order: the objects' creation order, then the components' order on their object.
  static bool Before(const Component& a, const Component& b);
  bool Parked(const GameObject& object) const { return (object.steppingLists_ & mark_) != 0; }
  void Insert(Component& component);
  // Inserts in list order among the components from `from` on.
  void Place(std::vector<Component*>::iterator from, Component& component);
  void MergeArrivals();

  std::vector<Component*> components_;
  // Components that joined during a walk; they have not started, so nothing is missed.
  std::vector<Component*> arrivals_;
  uint8_t mark_;
  bool walking_ = false;
  size_t cursor_ = 0;  // the component the walk is at
};

}  // namespace nk
