#pragma once
#include <string>
namespace nk {
// The game's data folder (maps, templates, string tables): $NIGHTKEEP_ASSETS, else assets/ in the
// working folder, else the source tree's assets/ the build was made from.
std::string AssetsFolder();
}  // namespace nk
