#pragma once
// The stage being played and the store keys that carry its number: every stage's saved run uses
// the same key names, the first stage's bare and the others' ending in "_2", "_3", "_4".
#include <cstdint>
#include <string>

namespace nk {

struct StageKeys {
  // The main menu's choice (1 to 4, 0 before one); it outlives scene loads.
  static int32_t stageNumber;

  // "", "_2", "_3", "_4" for stages 1 to 4; "" outside them.
  static std::string Suffix(int32_t stage);
  // "HAS_SAVE", "HAS_SAVE_2", ...; "" outside 1..4.
  static std::string SaveMarkerKey(int32_t stage);
};

}  // namespace nk
