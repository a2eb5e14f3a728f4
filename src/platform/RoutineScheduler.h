#pragma once
// Keeps every running routine and repeating call. A routine belongs to its host object: it ends
// when the host is removed or hidden (not when the host component is disabled). A routine started
// on behalf of another object also ends once that object is gone.
#include <deque>
#include <functional>
#include <vector>

#include "platform/Handle.h"
#include "platform/Routine.h"

namespace nk {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the first segment at once; keeps the routine if it is still waiting afterwards.
  void Start(Routine routine, ObjectId host, ObjectId owner);
  void StartRepeating(std::function<void()> call, float interval, ObjectId host);

  // Frame step: routines waiting for a frame or whose wait ran out, then the repeating calls due.
  void ResumeDue();
  // Frame step: routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  // Ends every routine and repeating call hosted on `object` (removed or hidden); with
  // `asOwnerToo`, also the routines running that object's code elsewhere (removed).
  void EndFor(ObjectId object, bool asOwnerToo);
  void Clear();

  std::size_t runningCount() const { return routines_.size(); }
  // True while end-of-frame routines run, so a wait issued there lands in the next frame.
  static bool insideEndOfFrame() { return insideEndOfFrame_; }

 private:
  struct Entry {
    Routine::Handle handle;
    ObjectId host;
    ObjectId owner;
    bool ended = false;
  };
  struct Repeating {
    std::function<void()> call;
    double nextAt = 0.0;
    float interval = 0.0f;
    ObjectId host;
    bool ended = false;
  };

  bool Alive(const Entry& e) const;
  bool Due(const Entry& e, bool endOfFrame) const;
  void Resume(std::size_t index);
  void Sweep();

  std::vector<Entry> routines_;
  std::deque<Repeating> repeating_;  // stable addresses: a call may add calls while it runs
  int depth_ = 0;  // routines currently on the call stack
  static inline bool insideEndOfFrame_ = false;
};

}  // namespace nk
