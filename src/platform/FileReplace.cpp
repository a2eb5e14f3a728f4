/*
 * Writes the bytes to a sibling with the suffix ".writing", then renames that over the target.
 */
#include "platform/FileReplace.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace nk {

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& content) {
  const std::string aside = path + ".writing";
  {
    // Truncating discards whatever an interrupted earlier write left under this name.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(aside, path, error);
  if (error) std::filesystem::remove(aside, error);
  return !error;
}

}  // namespace nk
