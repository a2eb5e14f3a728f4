#pragma once
#include <string>

#include "scenes/StageData.h"

namespace nk {
class Scene;
// Builds stage `stage` (1 to 4) into `scene` from `loaded`, its data as read from `assetsDir`.
void BuildStageScene(Scene& scene, int stage, const char* assetsDir, const StageData::LoadResult& loaded);
// The same, reading the data first.
void BuildStageScene(Scene& scene, int stage, const char* assetsDir);
}  // namespace nk
