#include "scenes/SceneCatalog.h"

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/Assets.h"
#include "scenes/MainMenu.h"
#include "scenes/StagePreload.h"
#include "scenes/StageScene.h"

namespace nk {

void RegisterScenes(Engine& engine) {
  // The menu reads a stage's data to see that it loads; the stage scene built next takes it.
  auto preload = std::make_shared<StagePreload>();
  engine.RegisterScene(0, [preload](Scene& scene) { BuildMainMenu(scene, preload); });
  for (int stage = 1; stage <= 4; ++stage) {
    engine.RegisterScene(stage, [stage, preload](Scene& scene) {
      const std::string assets = AssetsFolder();
      BuildStageScene(scene, stage, assets.c_str(), preload->Take(stage, assets));
    });
  }
}

}  // namespace nk
