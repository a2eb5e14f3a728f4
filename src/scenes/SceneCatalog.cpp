#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Assets.h"
#include "scenes/StageScene.h"
#include "scenes/StartScreen.h"

namespace nk {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(0, [](Scene& scene) { BuildStartScreen(scene); });
  for (int stage = 1; stage <= 4; ++stage) {
    engine.RegisterScene(stage, [stage](Scene& scene) {
      const std::string assets = AssetsFolder();
      BuildStageScene(scene, stage, assets.c_str());
    });
  }
}

}  // namespace nk
