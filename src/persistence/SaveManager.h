#pragma once
// The saved run of stage 1.
#include "persistence/SaveManagerBase.h"

namespace nk {

class SaveManager : public SaveManagerBase<SaveManager> {
 public:
  static inline SaveManager* _instance = nullptr;
  static inline std::string building = "BUILDING";
  static inline std::string crystals = "CRYSTALS";
  static inline std::string woods = "WOODS";
  static inline std::string essences = "ESSENCES";
  static inline std::string days = "DAYS";
  static inline std::string stats = "STATS";
  static inline std::string tokens = "GoldenTokens";

  static StageSaveKeys Keys() { return {building, crystals, woods, essences, days, stats, tokens, ""}; }
};

}  // namespace nk
