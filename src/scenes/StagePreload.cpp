/*
 * Holds one checked stage at a time between Check and Take: a new Check replaces it, and Take
 * empties it even when the stage or folder asked for differs.
 */
#include "scenes/StagePreload.h"

#include <utility>

namespace nk {

std::string StagePreload::Check(int stage, const std::string& assetsDir) {
  StageData::LoadResult loaded = StageData::Load(stage, assetsDir);
  stage_ = stage;
  assetsDir_ = assetsDir;
  data_ = std::move(loaded.data);
  return loaded.error;
}

StageData::LoadResult StagePreload::Take(int stage, const std::string& assetsDir) {
  std::optional<StageData> kept = std::exchange(data_, std::nullopt);
  if (kept && stage == stage_ && assetsDir == assetsDir_) return {std::move(kept), ""};
  return StageData::Load(stage, assetsDir);
}

}  // namespace nk
