/*
 * Keeps the listed objects sorted by creation sequence and free of duplicates, using this list's
 * bit on each object, and holds additions made during a walk until it ends.
 */
#include "platform/StepList.h"

#include <algorithm>

namespace nk {

void StepList::Add(GameObject& object) {
  if ((object.steppingLists_ & mark_) != 0) return;
  object.steppingLists_ |= mark_;
  // Inserting into objects_ while Run iterates over it would invalidate that loop's iterators.
  if (walking_) {
    arrivals_.push_back(&object);
  } else {
    Insert(object);
  }
}

void StepList::Insert(GameObject& object) {
  // Almost always the newest object; an older one that gains a component finds its place.
  if (objects_.empty() || objects_.back()->sequence_ < object.sequence_) {
    objects_.push_back(&object);
    return;
  }
  // With sequences 3, 7 and 9 listed, 5 goes in before 7.
  const auto at = std::upper_bound(objects_.begin(), objects_.end(), object.sequence_,
                                   [](uint64_t sequence, const GameObject* o) { return sequence < o->sequence_; });
  objects_.insert(at, &object);
}

void StepList::MergeArrivals() {
  for (GameObject* o : arrivals_) Insert(*o);
  arrivals_.clear();
}

void StepList::DropDestroyed() {
  std::erase_if(objects_, [](const GameObject* o) { return o->destroyed_; });
}

void StepList::Clear() {
  for (GameObject* o : objects_) o->steppingLists_ &= static_cast<uint8_t>(~mark_);
  objects_.clear();
}

}  // namespace nk
