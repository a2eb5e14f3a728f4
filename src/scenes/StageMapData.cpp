/*
 * Loads a stage's map and the building catalogue as one result, which holds both or just an error.
 * The map comes first, and its failure ends the load before the catalogue is read.
 */
#include "scenes/StageMapData.h"

namespace nk {

std::string StageMapData::MapPath(int stage, const std::string& assetsDir) {
  return assetsDir + "/maps/stage" + std::to_string(stage) + ".tmj";
}

std::string StageMapData::CatalogPath(const std::string& assetsDir) { return assetsDir + "/templates/buildings.json"; }

StageMapData::LoadResult StageMapData::Load(int stage, const std::string& assetsDir) {
  StageMap::LoadResult map = StageMap::Load(MapPath(stage, assetsDir));
  if (!map.map) return {std::nullopt, map.error};
  BuildingCatalog::LoadResult catalog = BuildingCatalog::Load(CatalogPath(assetsDir));
  if (!catalog.catalog) return {std::nullopt, catalog.error};
  return {StageMapData{std::move(*map.map), std::move(*catalog.catalog)}, ""};
}

// Does a complete load and drops the data, so it costs as much as Load; success gives an empty
// string.
std::string StageMapData::Check(int stage, const std::string& assetsDir) { return Load(stage, assetsDir).error; }

}  // namespace nk
