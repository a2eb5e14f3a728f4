#pragma once
#include <string>

namespace nk {
class Scene;
// Reads every data file stage `stage` is built from and answers the first error (naming the file
// and the field), or "" when the stage can be built. The menu asks before it starts a stage.
std::string CheckStageData(int stage, const std::string& assetsDir);
// Builds stage `stage` (1 to 4) into `scene` from the data under `assetsDir`.
void BuildStageScene(Scene& scene, int stage, const char* assetsDir);
}  // namespace nk
