/*
 * Builds the asset paths for a stage and reads its seven data files into one StageData. Load goes
 * through them in a fixed order, map first and HUD last, and returns at the first failure with
 * that loader's error and no data. Only the map path depends on the stage number; the other six
 * files are shared by all stages.
 */
#include "scenes/StageData.h"

namespace nk {

std::string StageData::MapPath(int stage, const std::string& assetsDir) {
  return assetsDir + "/maps/stage" + std::to_string(stage) + ".tmj";
}

std::string StageData::CatalogPath(const std::string& assetsDir) { return assetsDir + "/templates/buildings.json"; }

StageData::LoadResult StageData::Load(int stage, const std::string& assetsDir) {
  const std::string templates = assetsDir + "/templates/";
  StageMap::LoadResult map = StageMap::Load(MapPath(stage, assetsDir));
  if (!map.map) return {std::nullopt, map.error};
  BuildingCatalog::LoadResult catalog = BuildingCatalog::Load(CatalogPath(assetsDir));
  if (!catalog.catalog) return {std::nullopt, catalog.error};
  ZombieTemplates::LoadResult zombies = ZombieTemplates::Load(templates + "zombies.json");
  if (!zombies.templates) return {std::nullopt, zombies.error};
  DefenceTemplates::LoadResult defences = DefenceTemplates::Load(templates + "defences.json");
  if (!defences.templates) return {std::nullopt, defences.error};
  HeroTemplates::LoadResult hero = HeroTemplates::Load(templates + "hero.json");
  if (!hero.templates) return {std::nullopt, hero.error};
  UpgradeTemplates::LoadResult upgrades = UpgradeTemplates::Load(templates + "upgrades.json");
  if (!upgrades.templates) return {std::nullopt, upgrades.error};
  HudTemplates::LoadResult hud = HudTemplates::Load(templates + "hud.json");
  if (!hud.templates) return {std::nullopt, hud.error};
  // The values must follow the order in which StageData declares its members. Each optional was
  // checked above, so dereferencing it is valid, and moving avoids copying the loaded tables.
  return {StageData{std::move(*map.map), std::move(*catalog.catalog), std::move(*zombies.templates),
                    std::move(*defences.templates), std::move(*hero.templates), std::move(*upgrades.templates),
                    std::move(*hud.templates)},
          ""};
}

}  // namespace nk
