#include "platform/Time.h"

#include <algorithm>

namespace nk {

namespace {
// Catch-up matches the frame cap: at most this many steps in one frame.
constexpr int kMaxStepsPerFrame = static_cast<int>(Time::kMaxFrame / Time::kFixedStep) + 1;
}  // namespace

void Time::Reset() { state() = State{}; }

void Time::BeginFrame(float realSeconds) {
  State& s = state();
  const float real = std::clamp(realSeconds, 0.0f, kMaxFrame);
  s.unscaledDelta = real;
  s.delta = real * s.scale;
  s.unscaledTotal += real;
  s.scaledTotal += s.delta;
  s.physicsDebt = std::min(s.physicsDebt + s.delta, static_cast<double>(kMaxStepsPerFrame * kFixedStep));
  s.frame += 1;
}

bool Time::TakePhysicsStep() {
  State& s = state();
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  if (s.physicsDebt + 1e-7 < kFixedStep) return false;
  s.physicsDebt -= kFixedStep;
  return true;
}

}  // namespace nk
