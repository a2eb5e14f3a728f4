#pragma once
// The loading screen's bar: it fills over the wait before a stage's scene starts loading. It only
// counts while its object is shown, so a bar on a hidden loading screen stays empty.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Image;

class LoadingBar : public Behaviour<LoadingBar> {
 public:
  // Matches the menu's wait before it loads the stage.
  static constexpr float kFillSeconds = 3.0f;

  Ref<Image> fillBar;
  float timer = 0.0f;

  void OnFrame() override;
  // How full the bar is, 0 to 1.
  float progress() const;
};

}  // namespace nk
