#include "platform/StepList.h"

#include <algorithm>

namespace nk {

bool StepList::Before(const Component& a, const Component& b) {
  const uint64_t sa = a.object_->sequence_;
  const uint64_t sb = b.object_->sequence_;
  return sa < sb || (sa == sb && a.index_ < b.index_);
}

void StepList::Add(Component& component) {
  // A parked object's components all come back when it is shown.
  if ((component.stepsUnused_ & mark_) != 0 || Parked(*component.object_)) return;
  if (walking_) {
    arrivals_.push_back(&component);
  } else {
    Insert(component);
  }
}

void StepList::Add(GameObject& object) {
  for (const auto& c : object.components_) Add(*c);
}

void StepList::Unpark(GameObject& object) {
  if (!Parked(object)) return;
  object.steppingLists_ &= static_cast<uint8_t>(~mark_);
  for (const auto& owned : object.components_) {
    Component& c = *owned;
    if ((c.stepsUnused_ & mark_) != 0) continue;
    if (!walking_) {
      Insert(c);
    } else if (Before(c, *components_[cursor_])) {
      // Shown by a step: parts before the one stepping would have been passed over hidden, so they
      // wait for the next walk; later ones are still met by this walk, as if they had never left.
      arrivals_.push_back(&c);
    } else {
      Place(components_.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, c);
    }
  }
}

void StepList::Insert(Component& component) {
  // Almost always a part of the newest object; an older object that gains one finds its place.
  if (components_.empty() || Before(*components_.back(), component)) {
    components_.push_back(&component);
    return;
  }
  Place(components_.begin(), component);
}

void StepList::Place(std::vector<Component*>::iterator from, Component& component) {
  const auto at = std::upper_bound(from, components_.end(), &component,
                                   [](const Component* a, const Component* b) { return Before(*a, *b); });
  components_.insert(at, &component);
}

void StepList::MergeArrivals() {
  for (Component* c : arrivals_) {
    // One that joined an object the walk then parked comes back with the others.
    if (!Parked(*c->object_)) Insert(*c);
  }
  arrivals_.clear();
}

void StepList::DropDestroyed(uint64_t firstSequence) {
  // Only the parts from the first doomed object on are looked at: most of a night's removals are
  // shots and effects, the newest objects.
  const auto first = std::lower_bound(components_.begin(), components_.end(), firstSequence,
                                      [](const Component* c, uint64_t sequence) { return c->object_->sequence_ < sequence; });
  components_.erase(std::remove_if(first, components_.end(), [](const Component* c) { return c->object_->destroyed_; }),
                    components_.end());
}

void StepList::Clear() {
  components_.clear();
}

}  // namespace nk
