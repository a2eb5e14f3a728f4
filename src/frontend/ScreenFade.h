#pragma once
// The black veil that lifts when a scene opens: its Image fades from opaque to clear over
// `seconds` of real time, then the object hides itself.
#include "platform/Component.h"

namespace nk {

class ScreenFade : public Behaviour<ScreenFade> {
 public:
  float seconds = 0.6f;

  void OnEnable() override;
  void OnFrame() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace nk
