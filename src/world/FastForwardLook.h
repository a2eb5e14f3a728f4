#pragma once
// Shows on the fast-forward control whether the clock runs fast: its image takes `onSprite`
// while the clock's multiplier is above 1 and `offSprite` otherwise.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Image;

class FastForwardLook : public Behaviour<FastForwardLook> {
 public:
  std::string offSprite = "ui.fastforward";
  std::string onSprite = "ui.fastforward.on";

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Image> image_{};  // the control's own image, looked up once
};

}  // namespace nk
