// The building catalogue from any bytes: loaded or refused with a message, never a crash.
#include <string>

#include "FuzzInput.h"
#include "scenes/BuildingCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::BuildingCatalog::Parse(std::string(reinterpret_cast<const char*>(data), size), "buildings.json");
  return 0;
}
