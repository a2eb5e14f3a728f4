#pragma once
// The main menu's stage choice. `stageNumber` (1 to 4, 0 before a choice) outlives scene loads
// and is also kept under the store key "stageNumber".
#include <cstdint>

#include "core/StageKeys.h"
#include "platform/Component.h"

namespace nk {

class MenuManager : public Behaviour<MenuManager> {
 public:
  // The choice itself lives with the stage keys, below the run's controller that reads it.
  static inline int32_t& stageNumber = StageKeys::stageNumber;
  static inline const char* const kStageKey = "stageNumber";

  void setStageNumber1() { SelectStage(1); }
  void setStageNumber2() { SelectStage(2); }
  void setStageNumber3() { SelectStage(3); }
  void setStageNumber4() { SelectStage(4); }

  // `stageNumber` = n, stored under "stageNumber" and flushed to disk at once.
  static void SelectStage(int32_t n);
};

}  // namespace nk
