#pragma once
// The main menu's stage choice. `stageNumber` (1 to 4, 0 before a choice) outlives scene loads
// and is also kept under the store key "stageNumber".
#include <cstdint>

#include "platform/Component.h"

namespace nk {

class MenuManager : public Behaviour<MenuManager> {
 public:
  static inline int32_t stageNumber = 0;
  static inline const char* const kStageKey = "stageNumber";

  void setStageNumber1() { SelectStage(1); }
  void setStageNumber2() { SelectStage(2); }
  void setStageNumber3() { SelectStage(3); }
  void setStageNumber4() { SelectStage(4); }

  // `stageNumber` = n, stored under "stageNumber" and flushed to disk at once.
  static void SelectStage(int32_t n);
  // The save-marker key of a stage ("HAS_SAVE", "HAS_SAVE_2", ...); "" outside 1..4.
  static const char* SaveMarkerKey(int32_t stage);
};

}  // namespace nk
