#include "scenes/StageScene.h"

#include "platform/Scene.h"
#include "platform/Log.h"
#include "scenes/StageContext.h"

namespace nk {

void BuildStageScene(Scene& scene, int stage, const char* assetsDir) {
  BuildStageScene(scene, stage, assetsDir, StageData::Load(stage, assetsDir));
}

void BuildStageScene(Scene& scene, int stage, const char* assetsDir, const StageData::LoadResult& loaded) {
  StageContext ctx{scene, stage, assetsDir};
  BuildStageCore(ctx);
  BuildStageOffers(ctx);
  if (!loaded.data) {
    // The menu checks the same data before it starts a stage; this is the last line of defence.
    Log::Error("stage {} cannot be built: {}", stage, loaded.error);
    return;
  }
  ctx.data = &*loaded.data;
  BuildStageMap(ctx);
  BuildStageEnemies(ctx);
  BuildStageDefences(ctx);
  BuildStageHero(ctx);
  BuildStageUpgrades(ctx);
  FinishStage(ctx);
}

}  // namespace nk
