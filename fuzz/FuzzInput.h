#pragma once
// What the fuzz targets share: the loaders they drive read files, so each input is written to a
// scratch file of the running process first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace nk::fuzz {

// A scratch folder of this process, made once and removed when the process ends normally (a
// crashing input leaves it, with the input in it, beside the crash report).
class ProcessScratch {
 public:
  ProcessScratch() : path_(std::filesystem::temp_directory_path() / ("nightkeep-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ProcessScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ProcessScratch(const ProcessScratch&) = delete;
  ProcessScratch& operator=(const ProcessScratch&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchFolder() {
  static const ProcessScratch folder;
  return folder.path();
}

// Writes the input to `name` in the scratch folder and answers the file's path.
inline std::string WriteInput(const uint8_t* data, size_t size, const std::string& name) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

}  // namespace nk::fuzz

// Called once before the first input, by libFuzzer and by the replay driver alike: loaders log
// what they refuse, and a console line per input would slow the run to a crawl.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  nk::Log::SetQuiet(true);
  return 0;
}
