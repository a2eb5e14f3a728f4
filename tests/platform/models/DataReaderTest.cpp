// The checked reader every data file goes through: numbers are bounded before they are narrowed,
// and documents too deep for the readers' recursion are refused before they are parsed.
#include <gtest/gtest.h>

#include <string>

#include "platform/DataReader.h"

namespace nk {
namespace {

using nlohmann::json;

// Only DataReader::Refused is caught, so an exception of another type leaves this helper and fails
// the test instead of passing for a refusal.
std::string Refusal(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataReader::Refused& e) {
    return e.what();
  }
  return "";
}

TEST(DataReader, NumbersAreCheckedAgainstTheirBoundsBeforeNarrowing) {
  // The samples sit just past the limits a careless cast would hide. 4294967297 is 2^32 + 1, which
  // cut to 32 bits becomes 1 and would pass Range(1, 64). -2147483649 is one below the smallest
  // int, and 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  const json doc = json::parse(R"({"big": 4294967297, "huge": 1e39, "half": 0.5, "zero": 0, "text": "7",
                                   "giant": 18446744073709551615, "low": -2147483649})");
  const DataReader f(doc, "t");
  // Each read is kept as a lambda and run later in the loop. The two accepted cases compare the
  // value inside the lambda, as the table itself holds only messages.
  const struct {
    std::function<void()> read;
    const char* says;  // empty: accepted
  } cases[] = {
      {[&] { f.Whole("big", Range(1, 64)); }, "t.big must be a whole number from 1 to 64"},
      {[&] { f.Whole("big", AtLeast(0)); }, "t.big must be a whole number from 0 to 2147483647"},
      {[&] { f.Whole("giant", AtLeast(0)); }, "t.giant must be a whole number of at least 0"},
      {[&] { f.Whole("low", AnyNumber()); }, "t.low must be a whole number from -2147483648 to 2147483647"},
      {[&] { f.Whole("half", AtLeast(0)); }, "t.half must be a whole number of at least 0"},
      {[&] { f.Whole("text", AtLeast(0)); }, "t.text must be a whole number of at least 0"},
      {[&] { f.Number("huge", AnyNumber()); }, "t.huge is too large"},
      {[&] { f.Number("zero", Above(0)); }, "t.zero must be above 0"},
      {[&] { f.Number("text", AtLeast(0)); }, "t.text must be a number"},
      {[&] { f.Number("half", Range(1, 2)); }, "t.half must be a number from 1 to 2"},
      {[&] { f.Number("missing", AtLeast(0)); }, "t.missing is missing"},
      {[&] { EXPECT_EQ(f.Number("zero", AtLeast(0)), 0.0f); }, ""},
      {[&] { EXPECT_EQ(f.Whole("zero", Range(0, 0)), 0); }, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.read), c.says);
}

TEST(DataReader, DeepDocumentsAreRefusedAndBracketsInTextsDoNotCount) {
  // 65 and 64 brackets stand on either side of the limit, so a document of exactly 64 levels must
  // still parse.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  EXPECT_EQ(Refusal([&] { DataReader::Parse(deep); }), "nests deeper than 64 levels");
  const std::string fine = std::string(64, '[') + std::string(64, ']');
  EXPECT_EQ(Refusal([&] { DataReader::Parse(fine); }), "");
  // The escaped quote must not end the first text. If it did, inside and outside would swap from
  // there on, and the 100 braces of the second text would count as nesting, far above 64.
  const std::string texts = R"({"a": "[[[[\"[[[[", "b": ")" + std::string(100, '{') + "\"}";
  EXPECT_EQ(DataReader::Parse(texts).size(), 2u);
  EXPECT_NE(Refusal([&] { DataReader::Parse("{\"a\": "); }).find("is not valid JSON: parse error"), std::string::npos);
  // Past a double's range the library throws another kind of error, which once escaped the loaders.
  EXPECT_NE(Refusal([&] { DataReader::Parse("[3333E3333]"); }).find("is not valid JSON: number overflow"),
            std::string::npos);
}

}  // namespace
}  // namespace nk
