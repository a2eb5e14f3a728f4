#pragma once
// Where each contact's pair sits in the contact tracker's list (private to the physics layer): an
// open-addressing table keyed by the contact's address. A contact that ends is looked up once;
// searching the list instead cost a crowd of 800 zombies, with 1 850 touching pairs, a twentieth
// of its frame. The table keeps its size while the number of contacts holds, so a steady night
// does not allocate.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nk {

class ContactIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // Forgets every entry, keeping room for about `expected`. Room left over from a burst (a crowd
  // released on one spot touches itself thousands of times) is handed back, since clearing walks
  // all of it.
  void Clear(size_t expected);
  // Maps `key` to `value`, replacing what it mapped to before.
  void Set(const void* key, uint32_t value);
  // What `key` maps to, or kNone.
  uint32_t Find(const void* key) const;

 private:
  struct Slot {
    const void* key;
    uint32_t value;
  };
  size_t Home(const void* key) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two in size, at most half full
  size_t used_ = 0;
};

}  // namespace nk
