#include "core/BuildingType.h"

#include <algorithm>
#include <cctype>

namespace nk {

namespace {

constexpr std::array<std::string_view, 8> kNames = {
    "CASTLE", "LUMBER", "CRYSTAL_MINE", "BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER", "BARRACK", "GREAT_HALL",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view ToString(BuildingType type) { return kNames[static_cast<size_t>(type)]; }

std::optional<BuildingType> ParseBuildingType(std::string_view name) {
  for (BuildingType type : kBuildingTypes) {
    if (SameIgnoringCase(ToString(type), name)) return type;
  }
  return std::nullopt;
}

}  // namespace nk
