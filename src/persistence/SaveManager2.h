#pragma once
// The saved run of stage 2, under keys ending in _2.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager2 : public SaveManagerBase<SaveManager2> {
 public:
  static inline SaveManager2* _instance = nullptr;
  static inline std::string building = "BUILDING_2";
  static inline std::string crystals = "CRYSTALS_2";
  static inline std::string woods = "WOODS_2";
  static inline std::string essences = "ESSENCES_2";
  static inline std::string days = "DAYS_2";
  static inline std::string stats = "STATS_2";
  static inline std::string tokens = "GoldenTokens";

  static StageSaveKeys Keys() { return {building, crystals, woods, essences, days, stats, tokens, "_2"}; }
};

}  // namespace nk
