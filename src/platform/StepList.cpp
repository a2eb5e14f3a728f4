#include "platform/StepList.h"

#include <algorithm>

namespace nk {

void StepList::Add(GameObject& object) {
  if ((object.steppingLists_ & mark_) != 0) return;
  object.steppingLists_ |= mark_;
  if (walking_) {
    arrivals_.push_back(&object);
  } else {
    Insert(object);
  }
}

void StepList::Unpark(GameObject& object) {
  if ((object.steppingLists_ & parkedMark()) == 0) return;
  object.steppingLists_ &= static_cast<uint8_t>(~parkedMark());
  if (!walking_) {
    Insert(object);
    return;
  }
  // Shown by a step: an object after the one stepping is still met by this walk, as if it had
  // never left; one before it would have been passed over hidden, so it waits for the next walk.
  if (object.sequence_ < objects_[cursor_]->sequence_) {
    arrivals_.push_back(&object);
    return;
  }
  Place(objects_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, object);
}

void StepList::Insert(GameObject& object) {
  // Almost always the newest object; an older one that gains a component finds its place.
  if (objects_.empty() || objects_.back()->sequence_ < object.sequence_) {
    objects_.push_back(&object);
    return;
  }
  Place(objects_.begin(), object);
}

void StepList::Place(std::vector<GameObject*>::iterator from, GameObject& object) {
  const auto at = std::upper_bound(from, objects_.end(), object.sequence_,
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
  objects_.clear();
}

}  // namespace nk
