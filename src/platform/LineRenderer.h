#pragma once
// A straight line between two world points (a tower's beam), `width` world units wide, in
// `color`. It is drawn while `shown` is set, the component is enabled and its object is shown,
// above the sprites of the same `sortingOrder`.
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class LineRenderer : public Behaviour<LineRenderer> {
 public:
  std::array<Vec2, 2> points{};
  float width = 0.08f;
  Color color = Color::White();
  int sortingOrder = 0;
  bool shown = true;

  // Index 0 or 1; other indices are ignored.
  void SetPosition(int index, Vec2 world);
  Vec2 GetPosition(int index) const;
};

}  // namespace nk
