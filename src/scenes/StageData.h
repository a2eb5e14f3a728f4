#pragma once
// Everything a stage is built from in assets/: its Tiled map, the building catalogue and the
// zombie, defence, hero, upgrade and HUD templates. Read once when the stage starts and handed to every
// part of the scene; each file is checked when read, and a stage whose data does not load must not start.
#include <optional>
#include <string>

#include "scenes/BuildingCatalog.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/HeroTemplates.h"
#include "scenes/HudTemplates.h"
#include "scenes/StageMap.h"
#include "scenes/UpgradeTemplates.h"
#include "scenes/ZombieTemplates.h"

namespace nk {

struct StageData {
  struct LoadResult;

  static std::string MapPath(int stage, const std::string& assetsDir);
  static std::string CatalogPath(const std::string& assetsDir);
  // Never throws; the error names the first file that does not load and its field.
  static LoadResult Load(int stage, const std::string& assetsDir);

  StageMap map;
  BuildingCatalog catalog;
  ZombieTemplates zombies;
  DefenceTemplates defences;
  HeroTemplates hero;
  UpgradeTemplates upgrades;
  HudTemplates hud;
};

struct StageData::LoadResult {
  std::optional<StageData> data;
  std::string error;  // empty when every file loaded
};

}  // namespace nk
