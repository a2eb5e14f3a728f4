/*
 * Take and Give both work out the class from the byte size alone, so a frame must be given back
 * with the size it was taken with. Sizes beyond the last class use the heap on both sides.
 */
#include "platform/RoutineFramePool.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace nk {

namespace {
// Rounds up to whole grains and counts from zero: with a grain of 64, sizes 1 to 64 give class 0,
// 65 gives 1 and 2048 gives 31.
constexpr std::size_t ClassOf(std::size_t size, std::size_t grain) { return (size + grain - 1) / grain - 1; }
}  // namespace

std::array<RoutineFramePool::SizeClass, RoutineFramePool::kClasses>& RoutineFramePool::Classes() {
  static std::array<SizeClass, kClasses> classes{};
  return classes;
}

void* RoutineFramePool::Take(std::size_t size) {
  const std::size_t c = ClassOf(size, kGrain);
  if (c >= kClasses) return ::operator new(size);
  SizeClass& sizeClass = Classes()[c];
  if (sizeClass.free == nullptr) Grow(sizeClass, (c + 1) * kGrain);
  FreeFrame* frame = sizeClass.free;
  sizeClass.free = frame->next;
  return frame;
}

void RoutineFramePool::Give(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size, kGrain);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = Classes()[c].free;
  head = new (frame) FreeFrame{head};
}

// The blocks are never given back: their frames live on the free lists for the whole process.
void RoutineFramePool::Grow(SizeClass& sizeClass, std::size_t frameSize) {
  // Successive calls make 1, 1, 2 and 4 frames, so the total runs 1, 2, 4, 8.
  const std::size_t count = std::max<std::size_t>(sizeClass.made, 1);
  auto* block = static_cast<std::byte*>(::operator new(count * frameSize));
  for (std::size_t i = 0; i < count; ++i) {
    sizeClass.free = new (block + i * frameSize) FreeFrame{sizeClass.free};
  }
  sizeClass.made += count;
}

}  // namespace nk
