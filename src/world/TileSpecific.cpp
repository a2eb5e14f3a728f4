/*
 * Converts cell contents to names and back. Parsing compares against ToString, so both directions
 * share one set of spellings.
 */
#include "world/TileSpecific.h"

#include <algorithm>
#include <cctype>

namespace nk {

std::string_view ToString(TileSpecific spec) {
  switch (spec) {
    case TileSpecific::NONE: return "NONE";
    case TileSpecific::TREE: return "TREE";
    case TileSpecific::STONE: return "STONE";
    case TileSpecific::GEM: return "GEM";
    case TileSpecific::BUILDING: return "BUILDING";
  }
  return "NONE";
}

std::optional<TileSpecific> ParseTileSpecific(std::string_view name) {
  // Taking unsigned char matters: std::toupper is undefined for negative char values.
  auto upper = [](unsigned char c) { return std::toupper(c); };
  for (TileSpecific spec : kTileSpecifics) {
    if (std::ranges::equal(name, ToString(spec), {}, upper, upper)) return spec;
  }
  return std::nullopt;
}

}  // namespace nk
