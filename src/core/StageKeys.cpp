#include "core/StageKeys.h"

namespace nk {

namespace {

bool IsStage(int32_t stage) { return stage >= 1 && stage <= 4; }

}  // namespace

std::string StageKeys::Suffix(int32_t stage) {
  return IsStage(stage) && stage > 1 ? "_" + std::to_string(stage) : "";
}

std::string StageKeys::SaveMarkerKey(int32_t stage) { return IsStage(stage) ? "HAS_SAVE" + Suffix(stage) : ""; }

}  // namespace nk
