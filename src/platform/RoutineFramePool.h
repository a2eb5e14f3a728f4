#pragma once
// The memory of routine coroutines, recycled. A night starts and ends routines all the time (a
// soldier's swing, an effect's timer), and a steady frame should not reach the heap for them:
// a finished routine's frame goes on a free list of its size class and the next routine of that
// size takes it. Main thread only, like every routine.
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
  static std::array<FreeFrame*, kClasses>& FreeLists();
};

}  // namespace nk
