/*
 * Resolves the data folder afresh on each call, treating an empty environment value as unset.
 */
#include "scenes/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace nk {

std::string AssetsFolder() {
  if (const char* env = std::getenv("NIGHTKEEP_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  // With the error code overload a failed lookup counts as false and does not throw.
  if (std::filesystem::is_directory("assets/maps", ec)) return "assets";
  return NK_SOURCE_ASSETS;
}

}  // namespace nk
