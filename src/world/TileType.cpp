/*
 * Translates terrain and cell contents to names and back, and decides which terrain can carry a
 * building. Both parsers try each listed value against its ToString name, so a new member needs
 * its ToString case and its place in the array to be parsed.
 */
#include "world/TileType.h"

#include <algorithm>
#include <cctype>

namespace nk {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Passing both ends makes lengths count, so "ICE" does not match "ICE_MOUNTAIN".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::toupper(x) == std::toupper(y);
  });
}

}  // namespace

std::string_view ToString(TileType type) {
  switch (type) {
    case TileType::GRASS: return "GRASS";
    case TileType::ICE: return "ICE";
    case TileType::ICE_MOUNTAIN: return "ICE_MOUNTAIN";
    case TileType::DRY: return "DRY";
    case TileType::DRY2: return "DRY2";
    case TileType::WATER: return "WATER";
    case TileType::WATER_PLANT: return "WATER_PLANT";
  }
  // Reached only by a value outside the enumeration, such as one cast from a bad number.
  return "GRASS";
}

std::optional<TileType> ParseTileType(std::string_view name) {
  for (TileType type : kTileTypes) {
    if (SameIgnoringCase(name, ToString(type))) return type;
  }
  return std::nullopt;
}

bool AllowsBuilding(TileType type) {
  // Looks at terrain alone; whatever stands on the cell has to be checked separately.
  return type != TileType::ICE_MOUNTAIN && type != TileType::WATER && type != TileType::WATER_PLANT;
}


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
  for (TileSpecific spec : kTileSpecifics) {
    if (SameIgnoringCase(name, ToString(spec))) return spec;
  }
  // An unknown name stays distinct from "none", which parses to NONE.
  return std::nullopt;
}

}  // namespace nk
