#include "scenes/SceneCatalog.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Assets.h"
#include "scenes/MainMenu.h"
#include "scenes/StageScene.h"

namespace nk {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(0, [](Scene& scene) { BuildMainMenu(scene); });
  for (int stage = 1; stage <= 4; ++stage) {
    engine.RegisterScene(stage, [stage](Scene& scene) {
      const std::string assets = AssetsFolder();
      BuildStageScene(scene, stage, assets.c_str());
    });
  }
}

}  // namespace nk
