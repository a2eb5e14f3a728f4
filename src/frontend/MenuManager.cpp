#include "frontend/MenuManager.h"

#include "platform/Prefs.h"

namespace nk {

void MenuManager::SelectStage(int32_t n) {
  stageNumber = n;
  Prefs::SetInt(kStageKey, n);
  Prefs::Save();
}

const char* MenuManager::SaveMarkerKey(int32_t stage) {
  switch (stage) {
    case 1: return "HAS_SAVE";
    case 2: return "HAS_SAVE_2";
    case 3: return "HAS_SAVE_3";
    case 4: return "HAS_SAVE_4";
    default: return "";
  }
}

}  // namespace nk
