#pragma once
// The two enumerations of a map cell: its terrain, and what stands on it. Maps place trees, stones
// and gems; BUILDING is set only while a placed building covers the cell. Maps and saved data name
// both by their member names.
#include <array>
#include <optional>
#include <string_view>

namespace nk {

enum class TileType : int {
  GRASS = 0,
  ICE = 1,
  ICE_MOUNTAIN = 2,
  DRY = 3,
  DRY2 = 4,
  WATER = 5,
  WATER_PLANT = 6,
};

inline constexpr std::array<TileType, 7> kTileTypes = {
    TileType::GRASS, TileType::ICE,   TileType::ICE_MOUNTAIN, TileType::DRY,
    TileType::DRY2,  TileType::WATER, TileType::WATER_PLANT,
};

// The member name, as in "ICE_MOUNTAIN".
std::string_view ToString(TileType type);
// The terrain of that name, matched without regard to letter case; none for an unknown name.
std::optional<TileType> ParseTileType(std::string_view name);
// Mountains and water refuse every building; the other terrains take one if nothing stands there.
bool AllowsBuilding(TileType type);


enum class TileSpecific : int {
  NONE = 0,
  TREE = 1,
  STONE = 2,
  GEM = 3,
  BUILDING = 4,
};

inline constexpr std::array<TileSpecific, 5> kTileSpecifics = {
    TileSpecific::NONE, TileSpecific::TREE, TileSpecific::STONE, TileSpecific::GEM, TileSpecific::BUILDING,
};

// The member name, as in "TREE".
std::string_view ToString(TileSpecific spec);
// The content of that name, matched without regard to letter case; none for an unknown name.
std::optional<TileSpecific> ParseTileSpecific(std::string_view name);

}  // namespace nk
