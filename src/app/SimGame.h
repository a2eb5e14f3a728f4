#pragma once
// The game's sim commands and state fields, one function per part of the game.
#include "app/SimInputCommands.h"

namespace nk {
class SimRunner;
class SimReports;
void AddCoreCommands(SimRunner& runner, SimReports& reports);     // core state fields, give, set (key, click, tap, ui: SimInputCommands)
void AddBuildCommands(SimRunner& runner, SimReports& reports);    // build, tap on tiles, panel, map
void AddEnemyCommands(SimRunner& runner, SimReports& reports);    // wave, hurt zombies, until
void AddDefenceCommands(SimRunner& runner, SimReports& reports);  // soldiers, projectiles
void AddHeroCommands(SimRunner& runner, SimReports& reports);     // stick, hurt hero, hero
void AddMenuCommands(SimReports& reports);                         // the menu's state fields
void AddUpgradeCommands(SimRunner& runner, SimReports& reports);  // upgrades
void AddCloudCommands(SimRunner& runner, SimReports& reports);    // cloud signin, cloud set, the cloud's state
inline void AddGameCommands(SimRunner& runner, SimReports& reports) {
  AddInputCommands(runner);
  AddCoreCommands(runner, reports);
  AddBuildCommands(runner, reports);
  AddEnemyCommands(runner, reports);
  AddDefenceCommands(runner, reports);
  AddHeroCommands(runner, reports);
  AddMenuCommands(reports);
  AddUpgradeCommands(runner, reports);
  AddCloudCommands(runner, reports);
}
}  // namespace nk
