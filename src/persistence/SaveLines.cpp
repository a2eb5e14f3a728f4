/*
 * Turns saved text into typed values and refuses a whole line at the first piece that does not
 * fit. A line is split into pieces, strict number readers accept a piece only if all of it is
 * used, and the line readers return either a value with an empty error or no value with the
 * reason. The pieces are views into the caller's text, so that text must outlive them.
 */
#include "persistence/SaveLines.h"

#include <charconv>
#include <cmath>

#include "buildings/Building.h"
#include "platform/FloatParse.h"

namespace nk {

std::vector<std::string_view> SplitLine(std::string_view line) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  // For "a||b|" this yields "a", an empty piece and "b": empty pieces in the middle keep their
  // place, and the closing bar leaves start at the line's end.
  for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
    pieces.push_back(line.substr(start, bar - start));
    start = bar + 1;
  }
  if (start < line.size()) pieces.push_back(line.substr(start));
  return pieces;
}

std::optional<int32_t> ReadInt(std::string_view piece) {
  int32_t value = 0;
  const char* end = piece.data() + piece.size();
  const auto result = std::from_chars(piece.data(), end, value);
  // Parsing stops at the first character that is no digit, so the end check refuses "12x";
  // 3000000000 is refused through the range error.
  if (piece.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<float> ReadFloat(std::string_view piece) {
  const std::optional<float> value = ParseFloatText(piece);
  // A NaN would pass the health test in ReadBuildingLine, because NaN <= 0 is false.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

namespace {

std::string Quoted(std::string_view piece) { return "'" + std::string(piece) + "'"; }

}  // namespace

Read<BuildingLine> ReadBuildingLine(std::string_view line) {
  const std::vector<std::string_view> pieces = SplitLine(line);
  // Pieces beyond the fifth are ignored here, whereas a statistics line must have exactly five.
  if (pieces.size() < 5) return {std::nullopt, "it has " + std::to_string(pieces.size()) + " of its 5 pieces"};
  BuildingLine read;
  if (const auto kind = ParseEnum<BuildingType>(pieces[0])) {
    read.kind = *kind;
  } else {
    return {std::nullopt, "no building kind is called " + Quoted(pieces[0])};
  }
  const auto level = ReadInt(pieces[1]);
  if (!level || *level < 1 || *level > Building::kMaxLevel) return {std::nullopt, "level " + Quoted(pieces[1]) + " is not 1 to 7"};
  read.level = *level;
  const auto health = ReadFloat(pieces[2]);
  if (!health || *health <= 0.0f) return {std::nullopt, "health " + Quoted(pieces[2]) + " is not a number above 0"};
  read.health = *health;
  const auto x = ReadFloat(pieces[3]);
  const auto y = ReadFloat(pieces[4]);
  if (!x || !y) return {std::nullopt, "position " + Quoted(pieces[3]) + ", " + Quoted(pieces[4]) + " is not a pair of numbers"};
  read.x = *x;
  read.y = *y;
  return {read, ""};
}

Read<Stats> ReadStatsLine(std::string_view line) {
  const std::vector<std::string_view> pieces = SplitLine(line);
  if (pieces.size() != 5) return {std::nullopt, "it has " + std::to_string(pieces.size()) + " pieces instead of 5"};
  // This order is the stored order: "12|340|5|0|7" reads as 12 kills, 340 wood, 5 crystal, 0
  // essence and 7 tokens.
  int32_t Stats::*const counters[] = {&Stats::zombiesKilled, &Stats::woodCollected, &Stats::crystalCollected,
                                      &Stats::essenceCollected, &Stats::tokensCollected};
  Stats stats;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto n = ReadInt(pieces[i]);
    if (!n) return {std::nullopt, "piece " + std::to_string(i + 1) + " " + Quoted(pieces[i]) + " is not a whole number"};
    stats.*counters[i] = *n;
  }
  return {stats, ""};
}

}  // namespace nk
