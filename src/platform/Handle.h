#pragma once
// Generation-checked identities for scene objects. A slot is reused once its object is gone, with a
// new generation, so a stale handle can always tell that its object no longer exists.
#include <cstdint>
#include <vector>

namespace nk {

class GameObject;

struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

class HandleTable {
 public:
  static ObjectId Acquire(GameObject* object);
  static void Release(ObjectId id);
  // The live object behind `id`, or nullptr once it has been removed. Slot 0 is never handed out
  // and keeps generation 0 with no object, so the empty id reads none without a test of its own.
  static GameObject* Resolve(ObjectId id) {
    if (id.slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[id.slot];
    return e.generation == id.generation ? e.object : nullptr;
  }

 private:
  struct Entry {
    GameObject* object = nullptr;
    uint32_t generation = 0;
  };
  // Members rather than function-local statics: every Ref read (thousands a frame) inlines
  // Resolve, and an empty vector is set up before any code runs, so no read pays a first-use check.
  static inline std::vector<Entry> entries_;
  static inline std::vector<uint32_t> freeSlots_;
};

}  // namespace nk
