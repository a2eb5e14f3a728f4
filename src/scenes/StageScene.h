#pragma once
namespace nk {
class Scene;
// Builds stage `stage` (1 to 4) into `scene` from the data under `assetsDir`.
void BuildStageScene(Scene& scene, int stage, const char* assetsDir);
}  // namespace nk
