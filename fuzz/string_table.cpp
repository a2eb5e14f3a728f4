// A string table from any bytes: read, or logged and left empty, and every lookup answers a text.
#include "FuzzInput.h"
#include "platform/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nk::fuzz::WriteInput(data, size, "ru.json");
  nk::Localization::LoadFrom(nk::fuzz::ScratchFolder().string());
  nk::Localization::SetLanguage(nk::Localization::kRussian);
  nk::Localization::Translate("Day ");
  nk::Localization::Translate("Day 12 completed");
  return 0;
}
