/*
 * Builds the store keys of a stage's saved run from a range-checked stage number, and registers a
 * reset with ProcessState that puts the chosen stage back to 0.
 */
#include "core/StageKeys.h"

#include "platform/ProcessState.h"

namespace nk {

int32_t StageKeys::stageNumber = 0;

namespace {

// Each engine starts before the menu's choice.
const bool kStageReset = ProcessState::Register([] { StageKeys::stageNumber = 0; });

bool IsStage(int32_t stage) { return stage >= 1 && stage <= 4; }

}  // namespace

std::string StageKeys::Suffix(int32_t stage) {
  return IsStage(stage) && stage > 1 ? "_" + std::to_string(stage) : "";
}

std::string StageKeys::SaveMarkerKey(int32_t stage) { return IsStage(stage) ? "HAS_SAVE" + Suffix(stage) : ""; }

}  // namespace nk
