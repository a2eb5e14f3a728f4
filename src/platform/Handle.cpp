/*
 * Reuses the last freed slot first, and raises its generation on both acquire and release.
 */
#include "platform/Handle.h"

namespace nk {

ObjectId HandleTable::Acquire(GameObject* object) {
  if (entries_.empty()) entries_.emplace_back();  // slot 0, never handed out
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[slot];
  e.object = object;
  // A slot's first object gets 1, release leaves 2, the next gets 3.
  e.generation += 1;
  if (e.generation == 0) e.generation = 1;
  return {slot, e.generation};
}

void HandleTable::Release(ObjectId id) {
  // A repeated release stops here, or the slot would be listed free twice and two objects would
  // share it.
  if (id.slot == 0 || id.slot >= entries_.size() || entries_[id.slot].generation != id.generation) return;
  entries_[id.slot].object = nullptr;
  entries_[id.slot].generation += 1;
  freeSlots_.push_back(id.slot);
}

}  // namespace nk
