#pragma once
// The terrain of one map cell. Maps and saved data name terrains by these member names.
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

}  // namespace nk
