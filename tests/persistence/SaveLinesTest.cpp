// Reading saved lines back: what reads, and the reason given for what does not.
#include "persistence/SaveLines.h"

#include <gtest/gtest.h>

#include "persistence/StageSave.h"

namespace nk {
namespace {

// Each row spells the kind in a different case and all three match, so the kind's name is read
// without regard to case. Level 7 is accepted here, and the refused rows of the next test put the
// limits at 1 and 7.
TEST(SaveLines, GoodBuildingLinesRead) {
  struct Case {
    const char* line;
    BuildingType kind;
    int32_t level;
    float health, x, y;
  };
  const Case cases[] = {
      {"LUMBER|2|150|-3.5|2.25|", BuildingType::LUMBER, 2, 150.0f, -3.5f, 2.25f},
      {"crystal_mine|7|0.3333333|0|-1e1|", BuildingType::CRYSTAL_MINE, 7, 0.3333333f, 0.0f, -10.0f},
      {"Great_Hall|1|500|4|5", BuildingType::GREAT_HALL, 1, 500.0f, 4.0f, 5.0f},  // no closing bar
  };
  for (const Case& c : cases) {
    const Read<BuildingLine> read = ReadBuildingLine(c.line);
    // An assertion rather than an expectation, because the lines below dereference the value,
    // which is empty when a line was refused.
    ASSERT_TRUE(read.value) << c.line << ": " << read.error;
    EXPECT_EQ(read.value->kind, c.kind) << c.line;
    EXPECT_EQ(read.value->level, c.level) << c.line;
    EXPECT_FLOAT_EQ(read.value->health, c.health) << c.line;
    EXPECT_FLOAT_EQ(read.value->x, c.x) << c.line;
    EXPECT_FLOAT_EQ(read.value->y, c.y) << c.line;
  }
}

// Every field has its own way to fail, and the reason quotes the offending text. Words that number
// parsers often accept, such as nan and inf, are refused, and so is 1e39, since a float ends near
// 3.4e38.
TEST(SaveLines, BrokenBuildingLinesAreRefusedWithTheirReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"", "0 of its 5"},
      {"LUMBER|2|150|-3.5|", "4 of its 5"},
      {"WINDMILL|2|150|-3.5|2.25|", "'WINDMILL'"},
      {"LUMBER|two|150|-3.5|2.25|", "level 'two'"},
      {"LUMBER|2.5|150|-3.5|2.25|", "level '2.5'"},
      {"LUMBER|0|150|-3.5|2.25|", "level '0'"},
      {"LUMBER|8|150|-3.5|2.25|", "level '8'"},
      {"LUMBER|2|nan|-3.5|2.25|", "health 'nan'"},
      {"LUMBER|2|inf|-3.5|2.25|", "health 'inf'"},
      {"LUMBER|2|0|-3.5|2.25|", "health '0'"},
      {"LUMBER|2|-5|-3.5|2.25|", "health '-5'"},
      {"LUMBER|2|150|-3.5x|2.25|", "'-3.5x'"},
      {"LUMBER|2|150|-3.5|-inf|", "'-inf'"},
      {"LUMBER|2|150|1e39|2.25|", "'1e39'"},
      {"LUMBER|2|150|-3,5|2.25|", "'-3,5'"},
  };
  for (const Case& c : cases) {
    const Read<BuildingLine> read = ReadBuildingLine(c.line);
    EXPECT_FALSE(read.value) << c.line;
    // Only a fragment is searched for, so the wording around the quoted field can change without
    // breaking the test.
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.line << " gave: " << read.error;
  }
}

TEST(SaveLines, StatisticsLine) {
  const Read<Stats> read = ReadStatsLine("3|150|0|20|1");
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(*read.value, (Stats{3, 150, 0, 20, 1}));
  // The count must be exactly five: four and six fields both fail. The last row fails on range, as
  // 99999999999 does not fit in 32 bits.
  for (const char* broken : {"", "3|150|0|20", "3|150|0|20|1|7", "3|150|x|20|1", "3|150|0|20|99999999999"}) {
    EXPECT_FALSE(ReadStatsLine(broken).value) << broken;
  }
}

TEST(SaveLines, CloudTokenText) {
  // The marker is taken out wherever it stands, and the rest must be a whole number. Removing it
  // from the middle of "TokTokens ens 4" leaves "Tokens 4", which is not searched again and so
  // does not read.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"Tokens 25", 25},        {"Tokens -3", -3}, {"25", 25},          {"Tokens Tokens 7", 7},
      {"TokTokens ens 4", std::nullopt},  // one pass, as a plain text replacement does
      {"Tokens ", std::nullopt}, {"Tokens 2x", std::nullopt}, {"tokens 5", std::nullopt},
      {"Tokens 3000000000", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(StageSave::GetNumber(text), number) << text;
}

}  // namespace
}  // namespace nk
