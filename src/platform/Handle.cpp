/*
 * Freed slots are reused last in, first out, before the table grows.
 */
#include "platform/Handle.h"

namespace nk {

std::vector<uint32_t>& HandleTable::freeSlots() {
  static std::vector<uint32_t> slots;
  return slots;
}

ObjectId HandleTable::Acquire(GameObject* object) {
  auto& table = entries();
  auto& free = freeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(table.size());
    table.emplace_back();
  }
  Entry& e = table[slot];
  e.object = object;
  // A new slot starts at 1; released it becomes 2, reused 3. Zero is skipped because Resolve reads
  // it as none.
  e.generation += 1;
  if (e.generation == 0) e.generation = 1;
  return {slot, e.generation};
}

void HandleTable::Release(ObjectId id) {
  auto& table = entries();
  // A repeated release fails here, so no slot is listed free twice.
  if (id.slot == 0 || id.slot >= table.size() || table[id.slot].generation != id.generation) return;
  table[id.slot].object = nullptr;
  table[id.slot].generation += 1;
  freeSlots().push_back(id.slot);
}

}  // namespace nk
