#pragma once
// What the map part of a stage reads from assets/: the stage's Tiled map and the building
// templates' data. Both are checked when read; a stage whose data does not load must not start.
#include <optional>
#include <string>

#include "scenes/BuildingCatalog.h"
#include "scenes/StageMap.h"

namespace nk {

struct StageMapData {
  struct LoadResult;

  static std::string MapPath(int stage, const std::string& assetsDir);
  static std::string CatalogPath(const std::string& assetsDir);
  static LoadResult Load(int stage, const std::string& assetsDir);
  // The load's error ("" when stage `stage` can be built), for the menu to ask before it starts
  // the stage: the message names the file and the field.
  static std::string Check(int stage, const std::string& assetsDir);

  StageMap map;
  BuildingCatalog catalog;
};

struct StageMapData::LoadResult {
  std::optional<StageMapData> data;
  std::string error;
};

}  // namespace nk
