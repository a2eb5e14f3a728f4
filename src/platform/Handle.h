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
  // The live object behind `id`, or nullptr once it has been removed.
  static GameObject* Resolve(ObjectId id) {
    if (id.generation == 0 || id.slot >= entries().size()) return nullptr;
    const Entry& e = entries()[id.slot];
    return e.generation == id.generation ? e.object : nullptr;
  }

 private:
  struct Entry {
    GameObject* object = nullptr;
    uint32_t generation = 0;
  };
  // Defined here so that every Resolve (each Ref read, thousands a frame) inlines it.
  static std::vector<Entry>& entries() {
    static std::vector<Entry> table(1);  // slot 0 stays unused
    return table;
  }
  static std::vector<uint32_t>& freeSlots();
};

}  // namespace nk
