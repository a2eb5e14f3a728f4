#pragma once
// The kinds of building. Saved runs name a kind by its member name ("CRYSTAL_MINE").
#include <array>
#include <optional>
#include <string_view>

namespace nk {

enum class BuildingType : int {
  CASTLE = 0,
  LUMBER = 1,
  CRYSTAL_MINE = 2,
  BALLISTA_TOWER = 3,
  CANNON_TOWER = 4,
  WIZARD_TOWER = 5,
  BARRACK = 6,
  GREAT_HALL = 7,
};

inline constexpr std::array<BuildingType, 8> kBuildingTypes = {
    BuildingType::CASTLE,       BuildingType::LUMBER,         BuildingType::CRYSTAL_MINE, BuildingType::BALLISTA_TOWER,
    BuildingType::CANNON_TOWER, BuildingType::WIZARD_TOWER, BuildingType::BARRACK,      BuildingType::GREAT_HALL,
};

// The member name, as in "GREAT_HALL".
std::string_view ToString(BuildingType type);
// The kind of that name, matched without regard to letter case; none for an unknown name.
std::optional<BuildingType> ParseBuildingType(std::string_view name);

}  // namespace nk
