#pragma once
// Timed routines as C++20 coroutines. A member function returning Routine may `co_await`
// WaitSeconds{s} (scaled time), NextFrame{} or EndOfFrame{}. Start one with
// Component::StartRoutine: its first segment runs at once, inside that call.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/Coroutine.h"
#include "platform/RoutineFramePool.h"

namespace nk {

enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;      // scaled time at which a Seconds wait is over
    uint64_t issuedFrame = 0;  // frame in which the current wait began
    bool issuedAtEndOfFrame = false;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    static void* operator new(std::size_t size) { return RoutineFramePool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFramePool::Give(frame, size); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Resumes once at least `seconds` of scaled time have passed, never in the frame it was issued.
struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing (at the end of the next one when issued there).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace nk
