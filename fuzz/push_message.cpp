// A message file in the push inbox from any bytes: delivered, or set aside with a log line, never a
// crash.
#include <filesystem>

#include "FuzzInput.h"
#include "platform/Engine.h"
#include "platform/LocalPushService.h"
#include "platform/MemoryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = nk::fuzz::ScratchFolder() / "push-data";
  // One engine for the whole run, so the inbox is in the scratch folder.
  static nk::MemoryStore store;
  static nk::Engine engine(store, nk::HostSetup{folder.string()});
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(nk::LocalPushService::Folder());
  nk::fuzz::WriteInput(data, size, "message.json");
  std::filesystem::rename(nk::fuzz::ScratchFolder() / "message.json",
                          std::filesystem::path(nk::LocalPushService::Folder()) / "message.json");
  nk::LocalPushService::instance().Pump(nk::LocalPushService::kPollSeconds);
  return 0;
}
