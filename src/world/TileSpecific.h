#pragma once
// What stands on one map cell. Maps place trees, stones and gems; BUILDING is set only while a
// placed building covers the cell. Maps and saved data name contents by these member names.
#include <array>
#include <optional>
#include <string_view>

namespace nk {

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
