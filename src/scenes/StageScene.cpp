#include "scenes/StageScene.h"

#include "platform/Scene.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/StageMapData.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/StageContext.h"

namespace nk {

std::string CheckStageData(int stage, const std::string& assetsDir) {
  const std::string templates = assetsDir + "/templates/";
  std::string error = StageMapData::Check(stage, assetsDir);
  if (error.empty()) error = ZombieTemplates::Load(templates + "zombies.json").error;
  if (error.empty()) error = DefenceTemplates::Load(templates + "defences.json").error;
  if (error.empty()) error = HeroTemplates::Load(templates + "hero.json").error;
  return error;
}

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
