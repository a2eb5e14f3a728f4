#pragma once
// Reading the text lines of a saved run back. A line that does not read is refused with the
// reason, so the caller can skip it and name it in the log: a saved run with one damaged line still
// continues with the rest.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BuildingType.h"
#include "core/Stats.h"

namespace nk {

// One placed building as saved: KIND|level|health|x|y|
struct BuildingLine {
  BuildingType kind = BuildingType::CASTLE;
  int32_t level = 1;
  float health = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
};

// A value read back, or why it could not be.
template <class T>
struct Read {
  std::optional<T> value;
  std::string error;
};

// The member of the enumeration E called `value`, matched without regard to letter case.
template <class E>
std::optional<E> ParseEnum(std::string_view value);
template <>
inline std::optional<BuildingType> ParseEnum<BuildingType>(std::string_view value) {
  return ParseBuildingType(value);
}

// The pieces between the "|" of a line; the empty piece after a closing "|" is dropped.
std::vector<std::string_view> SplitLine(std::string_view line);
// A whole piece as a decimal 32-bit integer (an optional minus sign, digits, nothing else).
std::optional<int32_t> ReadInt(std::string_view piece);
// A whole piece as a finite float in plain or exponent form; NaN and infinity are refused.
std::optional<float> ReadFloat(std::string_view piece);

// The level must be one a building can have (1 to 7) and the health above 0; whether the health
// fits the level's maximum is known only once the building's tables are applied.
Read<BuildingLine> ReadBuildingLine(std::string_view line);
// zombiesKilled|woodCollected|crystalCollected|essenceCollected|tokensCollected
Read<Stats> ReadStatsLine(std::string_view line);

}  // namespace nk
