// The saved run's text lines from any bytes: a building line, a statistics line and the cloud's
// token text each read back or are refused with a reason, never a crash. The first byte picks
// which reader gets the rest.
#include <string_view>

#include "FuzzInput.h"
#include "persistence/SaveLines.h"
#include "persistence/StageSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: nk::ReadBuildingLine(text); break;
    case 1: nk::ReadStatsLine(text); break;
    default: nk::StageSave::GetNumber(text); break;
  }
  return 0;
}
