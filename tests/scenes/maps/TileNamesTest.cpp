// Maps and saved runs name terrains and contents; every name must read back as its member.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "world/TileType.h"

namespace nk {
namespace {

std::string Lower(std::string_view name) {
  std::string lower(name);
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the cast to unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

TEST(TileNames, EveryMemberRoundTripsWhateverTheLetterCase) {
  for (TileType type : kTileTypes) {
    EXPECT_EQ(ParseTileType(ToString(type)), type);
    EXPECT_EQ(ParseTileType(Lower(ToString(type))), type);
  }
  for (TileSpecific spec : kTileSpecifics) {
    EXPECT_EQ(ParseTileSpecific(ToString(spec)), spec);
    EXPECT_EQ(ParseTileSpecific(Lower(ToString(spec))), spec);
  }
  // The loops would still pass if a member were renamed or moved, since both directions would
  // change together. These literals pin a spelling and two numeric values.
  EXPECT_EQ(ToString(TileType::ICE_MOUNTAIN), "ICE_MOUNTAIN");
  EXPECT_EQ(static_cast<int>(TileType::WATER_PLANT), 6);
  EXPECT_EQ(static_cast<int>(TileSpecific::BUILDING), 4);
}

TEST(TileNames, UnknownOrPartialNamesAreRefused) {
  // Both parsers get each string, so an entry must be invalid as a terrain and as a content.
  // "GRASS " shows that trailing space is not trimmed.
  for (const char* name : {"", "DRY3", "GRAS", "GRASS ", "TREES", "none?"}) {
    EXPECT_FALSE(ParseTileType(name)) << name;
    EXPECT_FALSE(ParseTileSpecific(name)) << name;
  }
}

}  // namespace
}  // namespace nk
