// The defences template file from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/DefenceTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::DefenceTemplates::Load(nk::fuzz::WriteInput(data, size, "defences.json"));
  return 0;
}
