#pragma once
// Puts a building's stats panel at the side of the screen away from the building each time the
// panel opens: at the left edge for a building right of the middle, at the right edge otherwise,
// so the panel never hides what it describes. The panel is an element of a screen canvas,
// centred vertically and `margin` canvas units in from the edge. A panel left open closes at
// nightfall: panels do not open at night, and one would cover the fight and the night's hint.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class PanelSide : public Behaviour<PanelSide> {
 public:
  Ref<GameObject> building;  // whose position decides the side
  float margin = 12.0f;
  float raise = -6.0f;       // vertical offset from the middle

  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace nk
