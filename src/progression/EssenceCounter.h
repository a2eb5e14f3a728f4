#pragma once
// The essence a player has, shown inside the upgrade window (whose dimmed backdrop covers the
// HUD's own counter). Follows the ledger while the window is open.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class EssenceCounter : public Behaviour<EssenceCounter> {
 public:
  Ref<Text> text;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show();
  int32_t shown_ = -1;
};

}  // namespace nk
