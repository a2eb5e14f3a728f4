#include "platform/Screen.h"

#include <algorithm>

namespace nk {

Screen::State& Screen::state() {
  static State s;
  return s;
}

void Screen::SetSize(int width, int height) {
  state().width = std::max(width, 1);
  state().height = std::max(height, 1);
}

void Screen::SetDpiScale(float scale) { state().dpiScale = scale > 0.0f ? scale : 1.0f; }

}  // namespace nk
