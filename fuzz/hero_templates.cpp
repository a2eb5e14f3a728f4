// The hero template file from any bytes: loaded or refused with a message, never a crash.
#include "FuzzInput.h"
#include "scenes/HeroTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::HeroTemplates::Load(nk::fuzz::WriteInput(data, size, "hero.json"));
  return 0;
}
