// Floats read from saved lines and commands: exactly the texts the standard library's from_chars
// accepts, whole or not at all, and the same value it gives.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/FloatParse.h"

namespace nk {
namespace {

template <class Number>
void ExpectSameAsFromChars(const std::string& text, std::optional<Number> (*parse)(std::string_view)) {
  Number expected = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
  // Checks the sample itself first: from_chars leaves its output untouched on failure, so expected
  // would still be 0 and prove nothing.
  ASSERT_EQ(result.ec, std::errc{}) << text;
  const std::optional<Number> value = parse(text);
  ASSERT_TRUE(value.has_value()) << text;
  // NaN compares unequal even to itself, so it needs its own check.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(*value)) << text;
  } else {
    EXPECT_EQ(*value, expected) << text;
  }
}

TEST(FloatParse, AcceptsWhatFromCharsAcceptsWithItsValue) {
  // 3.4028235e38 is the largest float, and 1e-40 is below the normal floats but still held as a
  // subnormal, so both must be accepted.
  for (const std::string text : {"0", "-3.5", "62.5", ".5", "7.", "1e3", "2E-3", "-0.3333333", "3.4028235e38",
                                 "1e-40", "0.1", "123456789", "inf", "-Infinity", "nan"}) {
    ExpectSameAsFromChars<float>(text, &ParseFloatText);
    ExpectSameAsFromChars<double>(text, &ParseDoubleText);
  }
}

TEST(FloatParse, RefusesPartsAndOtherForms) {
  // from_chars alone reads a prefix, such as 1.2 from "1.2.3" or 1 from "1e", so a parser must
  // also require that the whole text was used.
  for (const std::string text : {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "1.2.3", "0x1p3", "1,5", "e5",
                                 "abc", "infx"}) {
    EXPECT_FALSE(ParseFloatText(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(ParseDoubleText(text).has_value()) << '"' << text << '"';
  }
}

TEST(FloatParse, RefusesValuesBeyondTheRange) {
  // The limits belong to the target type: 1e40 and 1e-50 fit a double but overflow or vanish in a
  // float, while 1e400 is too large for a double as well.
  EXPECT_FALSE(ParseFloatText("1e40").has_value());
  EXPECT_FALSE(ParseFloatText("-1e40").has_value());
  EXPECT_FALSE(ParseFloatText("1e-50").has_value());
  EXPECT_FALSE(ParseDoubleText("1e400").has_value());
}

}  // namespace
}  // namespace nk
