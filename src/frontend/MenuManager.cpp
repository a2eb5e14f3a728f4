#include "frontend/MenuManager.h"

#include "platform/Prefs.h"

namespace nk {

void MenuManager::SelectStage(int32_t n) {
  stageNumber = n;
  Prefs::SetInt(kStageKey, n);
  Prefs::Save();
}

}  // namespace nk
