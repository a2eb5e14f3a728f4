#pragma once
// Keeps the build bar honest at a glance: every frame, each button's prices are drawn red where
// the stock does not cover them, not only while the pointer is over the button.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class BuildingButton;

class PriceMarks : public Behaviour<PriceMarks> {
 public:
  std::vector<Ref<BuildingButton>> buttons;

  void OnFrame() override;
};

}  // namespace nk
