// The zombies template file from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/ZombieTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::ZombieTemplates::Load(nk::fuzz::WriteInput(data, size, "zombies.json"));
  return 0;
}
