#pragma once
// Shows on the fast-forward control whether the clock runs fast: its image takes `onSprite`
// while the clock's multiplier is above 1 and `offSprite` otherwise.
#include <string>

#include "platform/Component.h"

namespace nk {

class FastForwardLook : public Behaviour<FastForwardLook> {
 public:
  std::string offSprite = "ui.fastforward";
  std::string onSprite = "ui.fastforward.on";

  void OnFrame() override;
};

}  // namespace nk
