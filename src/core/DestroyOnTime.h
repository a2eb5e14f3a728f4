#pragma once
// Removes its object after `time` seconds (short-lived effects).
#include "platform/Component.h"

namespace nk {

class DestroyOnTime : public Behaviour<DestroyOnTime> {
 public:
  float time = 1.0f;   // seconds, set on the effect's template
  float timer = 0.0f;  // seconds elapsed

  DestroyOnTime() = default;
  explicit DestroyOnTime(float seconds) : time(seconds) {}

  void OnFrame() override;
};

}  // namespace nk
