/*
 * Turns building kinds into names and back, taking both directions from the rows behind KindOf so
 * that they cannot disagree.
 */
#include "core/BuildingType.h"

#include <algorithm>
#include <cctype>

#include "core/BuildingKinds.h"

namespace nk {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes names of different lengths unequal. The casts matter because toupper
  // is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string_view ToString(BuildingType type) { return KindOf(type).name; }

std::optional<BuildingType> ParseBuildingType(std::string_view name) {
  for (BuildingType type : kBuildingTypes) {
    if (SameIgnoringCase(ToString(type), name)) return type;
  }
  return std::nullopt;
}

}  // namespace nk
