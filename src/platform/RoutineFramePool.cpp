/*
 * Recycles coroutine frames through one free list per size class; Take and Give find the list from
 * the size alone, so both must be passed the same one.
 */
#include "platform/RoutineFramePool.h"

#include <new>

namespace nk {

namespace {
// Rounds up and counts from zero: with a grain of 64, size 64 gives class 0 and 65 gives class 1.
constexpr std::size_t ClassOf(std::size_t size, std::size_t grain) { return (size + grain - 1) / grain - 1; }
}  // namespace

std::array<RoutineFramePool::FreeFrame*, RoutineFramePool::kClasses>& RoutineFramePool::FreeLists() {
  static std::array<FreeFrame*, kClasses> lists{};
  return lists;
}

void* RoutineFramePool::Take(std::size_t size) {
  const std::size_t c = ClassOf(size, kGrain);
  if (c >= kClasses) return ::operator new(size);
  FreeFrame*& head = FreeLists()[c];
  // Allocates the full class size, so the frame fits later requests of its class.
  if (head == nullptr) return ::operator new((c + 1) * kGrain);
  FreeFrame* frame = head;
  head = frame->next;
  return frame;
}

void RoutineFramePool::Give(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size, kGrain);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = FreeLists()[c];
  head = new (frame) FreeFrame{head};
}

}  // namespace nk
