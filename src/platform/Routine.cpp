/*
 * Each co_await here records in the routine's promise what it waits for and since which frame;
 * RoutineScheduler::Due reads that to decide when to resume.
 */
#include "platform/Routine.h"

#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace nk {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::Seconds;
  p.wakeAt = Time::scaledTime() + seconds;
  p.issuedFrame = Time::frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::NextFrame;
  p.issuedFrame = Time::frameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::EndOfFrame;
  p.issuedFrame = Time::frameCount();
  // The frame number alone can't tell whether this frame's end is still ahead.
  p.issuedAtEndOfFrame = RoutineScheduler::insideEndOfFrame();
}

}  // namespace nk
