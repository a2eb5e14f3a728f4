#include "platform/ContactIndex.h"

#include <algorithm>
#include <bit>

namespace nk {

namespace {

constexpr size_t kFirstSize = 64;
// A table this many times larger than the entries need is made smaller when cleared.
constexpr size_t kSlack = 8;

}  // namespace

void ContactIndex::Clear(size_t expected) {
  used_ = 0;
  const size_t wanted = std::bit_ceil(std::max(kFirstSize, expected * 2));
  if (slots_.size() > wanted * kSlack) {
    slots_ = std::vector<Slot>(wanted, Slot{nullptr, 0});
    return;
  }
  for (Slot& slot : slots_) slot.key = nullptr;
}

void ContactIndex::Set(const void* key, uint32_t value) {
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.key == key) {
      slot.value = value;
      return;
    }
    if (slot.key == nullptr) {
      slot = {key, value};
      ++used_;
      return;
    }
  }
}

uint32_t ContactIndex::Find(const void* key) const {
  if (slots_.empty()) return kNone;
  const size_t mask = slots_.size() - 1;
  for (size_t i = Home(key);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.key == key) return slot.value;
    if (slot.key == nullptr) return kNone;
  }
}

size_t ContactIndex::Home(const void* key) const {
  // Fibonacci hashing: the high bits of the product spread addresses that differ only in low bits.
  const auto bits = static_cast<unsigned>(std::countr_zero(slots_.size()));
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

void ContactIndex::Grow() {
  std::vector<Slot> old(slots_.empty() ? kFirstSize : slots_.size() * 2, Slot{nullptr, 0});
  old.swap(slots_);
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.key != nullptr) Set(slot.key, slot.value);
  }
}

}  // namespace nk
