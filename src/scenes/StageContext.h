#pragma once
// What the builders of one stage scene hand each other while the scene is put together.
#include <array>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Scene;

struct StageData;

struct StageContext {
  Scene& scene;
  int stage = 1;           // 1 to 4
  std::string assetsDir;   // the assets/ folder
  const StageData* data = nullptr;  // the stage's files, read once; set before the map part
  Ref<GameObject> managers{};     // the object that carries the stage's managers
  Ref<GameObject> hudCanvas{};    // the screen canvas of the HUD
  Ref<GameObject> worldCanvas{};  // the world-space canvas for bars and building panels
  // The building templates, indexed by building kind (0 castle … 7 great hall).
  std::array<Ref<GameObject>, 8> buildingTemplates{};
  // The hero's arrow (a projectile with a Bullet), made by the defences part for the hero part.
  Ref<GameObject> arrowTemplate{};
  // HUD places the core part makes for the others to fill: the build bar strip (tagged
  // "BuildBar") and its caption ("BuildBarText"), the night-cleared banner and the kill counter.
  Ref<GameObject> buildBar{};
  Ref<GameObject> buildBarText{};
  Ref<GameObject> victoryWindow{};
  Ref<GameObject> enemyCount{};
  // The HUD's token badge, the control that opens the token exchange.
  Ref<Button> tokenBadge{};
};

// The parts of a stage, built in this order by BuildStageScene.
void BuildStageCore(StageContext& ctx);      // camera, HUD, controller, ledger, clock, toast, menus
void BuildStageOffers(StageContext& ctx);    // advertisement offers and card, token exchange
void BuildStageMap(StageContext& ctx);       // tiles, grid, build mode, build bar, building templates
void BuildStageEnemies(StageContext& ctx);   // spawn points, wave spawner, zombie templates
void BuildStageDefences(StageContext& ctx);  // towers, projectiles, barracks and soldiers on the templates
void BuildStageHero(StageContext& ctx);      // hero, joysticks, camera control
void BuildStageUpgrades(StageContext& ctx);  // upgrade levels and the upgrade window
// Runs once every part exists: links between parts that none of them could make alone.
void FinishStage(StageContext& ctx);

}  // namespace nk
