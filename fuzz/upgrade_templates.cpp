// The upgrades data file from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/UpgradeTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::UpgradeTemplates::Load(nk::fuzz::WriteInput(data, size, "upgrades.json"));
  return 0;
}
