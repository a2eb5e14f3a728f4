#pragma once
// The saved run of stage 3, under keys ending in _3.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager3 : public SaveManagerBase<SaveManager3> {
 public:
  static inline SaveManager3* _instance = nullptr;
  static inline std::string building = "BUILDING_3";
  static inline std::string crystals = "CRYSTALS_3";
  static inline std::string woods = "WOODS_3";
  static inline std::string essences = "ESSENCES_3";
  static inline std::string days = "DAYS_3";
  static inline std::string stats = "STATS_3";
  static inline std::string tokens = "GoldenTokens";

  static StageSaveKeys Keys() { return {building, crystals, woods, essences, days, stats, tokens, "_3"}; }
};

}  // namespace nk
