#pragma once
// The memory of routine coroutines, recycled. A night starts and ends routines all the time (a
// soldier's swing, an effect's timer), and a steady frame should not reach the heap for them:
// a finished routine's frame goes on a free list of its size class and the next routine of that
// size takes it. A class whose list runs dry gets as many new frames as it has made so far, in one
// block, so like a vector's capacity its frames double at each new peak: the soldiers' strikes
// that overlap more than ever before find a spare frame instead of reaching the heap in the middle
// of a fight. Main thread only, like every routine.
#include <array>
#include <cstddef>

namespace nk {

class RoutineFramePool {
 public:
  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;

 private:
  // Frames are rounded up to this; larger ones than the last class come from the heap directly.
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kClasses = 32;  // up to 2 KB
  struct FreeFrame {
    FreeFrame* next;
  };
  struct SizeClass {
    FreeFrame* free = nullptr;
    std::size_t made = 0;
  };
  static std::array<SizeClass, kClasses>& Classes();
  static void Grow(SizeClass& sizeClass, std::size_t frameSize);
};

}  // namespace nk
