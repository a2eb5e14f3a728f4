/*
 * Adds up frame time and shows it as a share of kFillSeconds: 1.5 seconds fill half the bar.
 */
#include "frontend/LoadingBar.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Time.h"

namespace nk {

void LoadingBar::OnFrame() {
  timer += Time::deltaTime();
  if (Image* bar = fillBar.Get()) bar->SetFillAmount(timer / kFillSeconds);
}

// Clamped because the timer runs on past the full bar.
float LoadingBar::progress() const { return std::clamp(timer / kFillSeconds, 0.0f, 1.0f); }

}  // namespace nk
