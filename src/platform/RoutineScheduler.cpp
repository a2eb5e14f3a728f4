/*
 * Resumes coroutines once the wait stored in their promise is over, and fires repeating calls, as
 * long as their host exists and is shown. EndFor and the frame passes mark entries as ended; Sweep
 * then destroys the frames and erases the entries, but not while depth_ is above zero. List
 * indices therefore stay valid while a routine starts or ends others.
 */
#include "platform/RoutineScheduler.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace nk {

namespace {
// Scaled time is summed in double; this absorbs the rounding of many 1/60 s frames.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Start(Routine routine, ObjectId host, ObjectId owner) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  routines_.push_back({h, host, owner, false});
  Resume(routines_.size() - 1);
  Sweep();
}

void RoutineScheduler::StartRepeating(std::function<void()> call, float interval, ObjectId host) {
  repeating_.push_back({std::move(call), Time::scaledTime() + interval, interval, host, false});
}

bool RoutineScheduler::Alive(const Entry& e) const {
  GameObject* host = HandleTable::Resolve(e.host);
  if (host == nullptr || !host->activeInHierarchy()) return false;
  // An owner of generation 0 means there is none to watch, so the host alone decides.
  return e.owner.generation == 0 || HandleTable::Resolve(e.owner) != nullptr;
}

bool RoutineScheduler::Due(const Entry& e, bool endOfFrame) const {
  const auto& p = e.handle.promise();
  const uint64_t frame = Time::frameCount();
  switch (p.wait) {
    case WaitKind::Seconds:
      // With wakeAt 3.0, a summed time of 2.9999999 already counts as due; without the tolerance
      // the routine would resume a frame late.
      return !endOfFrame && frame > p.issuedFrame && Time::scaledTime() + kTimeTolerance >= p.wakeAt;
    case WaitKind::NextFrame:
      return !endOfFrame && frame > p.issuedFrame;
    case WaitKind::EndOfFrame:
      // Issued during frame 10's ordinary steps, the wait is over at the end of frame 10; issued
      // in its end-of-frame pass, at the end of frame 11.
      return endOfFrame && (frame > p.issuedFrame || !p.issuedAtEndOfFrame);
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(std::size_t index) {
  // The list may grow while the routine runs (it can start others), so re-index afterwards.
  Routine::Handle h = routines_[index].handle;
  // A co_await in the coming segment sets this again, and an entry left at None is never due.
  h.promise().wait = WaitKind::None;
  ++depth_;
  h.resume();
  --depth_;
  if (h.done()) routines_[index].ended = true;
}

void RoutineScheduler::ResumeDue() {
  ++depth_;  // nothing is swept while the lists are walked
  // Routines started during the walk have already run their first segment in Start, so they are
  // left for a later pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (routines_[i].ended) continue;
    if (!Alive(routines_[i])) {
      routines_[i].ended = true;
    } else if (Due(routines_[i], false)) {
      Resume(i);
    }
  }
  const std::size_t repeatCount = repeating_.size();
  for (std::size_t i = 0; i < repeatCount; ++i) {
    if (repeating_[i].ended) continue;
    GameObject* host = HandleTable::Resolve(repeating_[i].host);
    if (host == nullptr) {
      repeating_[i].ended = true;
      continue;
    }
    if (!host->activeInHierarchy() || Time::scaledTime() + kTimeTolerance < repeating_[i].nextAt) continue;
    // Steps from the planned time, not from now, so lateness doesn't add up. After a long frame
    // the missed calls follow one per pass: interval 0.5, nextAt 1.0 and time 2.1 give one call
    // now and leave nextAt at 1.5.
    repeating_[i].nextAt += repeating_[i].interval;
    repeating_[i].call();
  }
  --depth_;
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
  insideEndOfFrame_ = true;
  ++depth_;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (routines_[i].ended) continue;
    if (!Alive(routines_[i])) {
      routines_[i].ended = true;
    } else if (Due(routines_[i], true)) {
      Resume(i);
    }
  }
  --depth_;
  insideEndOfFrame_ = false;
  Sweep();
}

void RoutineScheduler::EndFor(ObjectId object, bool asOwnerToo) {
  for (Entry& e : routines_) {
    if (e.host == object || (asOwnerToo && e.owner == object)) e.ended = true;
  }
  for (Repeating& r : repeating_) {
    if (r.host == object) r.ended = true;
  }
  // When a routine ends its own host, this does nothing yet; the frame is freed once the outermost
  // Start or pass sweeps.
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (depth_ > 0) return;  // never free a coroutine frame that is still on the stack
  std::erase_if(routines_, [](Entry& e) {
    if (!e.ended) return false;
    e.handle.destroy();
    return true;
  });
  std::erase_if(repeating_, [](const Repeating& r) { return r.ended; });
}

void RoutineScheduler::Clear() {
  for (Entry& e : routines_) e.handle.destroy();
  routines_.clear();
  repeating_.clear();
}

}  // namespace nk
