#include "scenes/StageScene.h"

#include "platform/Scene.h"
#include "scenes/StageContext.h"

namespace nk {

void BuildStageScene(Scene& scene, int stage, const char* assetsDir) {
  StageContext ctx{scene, stage, assetsDir};
  BuildStageCore(ctx);
  BuildStageMap(ctx);
  BuildStageEnemies(ctx);
  BuildStageDefences(ctx);
  BuildStageHero(ctx);
  FinishStage(ctx);
}

}  // namespace nk
