#pragma once
// The saved run of stage 4, under keys ending in _4.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager4 : public SaveManagerBase<SaveManager4> {
 public:
  static inline SaveManager4* _instance = nullptr;
  static inline std::string building = "BUILDING_4";
  static inline std::string crystals = "CRYSTALS_4";
  static inline std::string woods = "WOODS_4";
  static inline std::string essences = "ESSENCES_4";
  static inline std::string days = "DAYS_4";
  static inline std::string stats = "STATS_4";
  static inline std::string tokens = "GoldenTokens";

  static StageSaveKeys Keys() { return {building, crystals, woods, essences, days, stats, tokens, "_4"}; }
};

}  // namespace nk
