// The menu data file from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/MenuSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::MenuSettings::Load(nk::fuzz::WriteInput(data, size, "menu.json"));
  return 0;
}
