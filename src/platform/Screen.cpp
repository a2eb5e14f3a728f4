#include "platform/Screen.h"

#include <algorithm>

#include "platform/ProcessState.h"

namespace nk {

Screen::State& Screen::state() {
  static State s;
  return s;
}

namespace {
// Each engine starts on the default surface; its host (the window, a headless run, a test) then
// says the size it draws to.
const bool kScreenReset = ProcessState::Register(&Screen::Reset);
}  // namespace

void Screen::SetSize(int width, int height) {
  state().width = std::max(width, 1);
  state().height = std::max(height, 1);
}

void Screen::SetDpiScale(float scale) { state().dpiScale = scale > 0.0f ? scale : 1.0f; }

}  // namespace nk
