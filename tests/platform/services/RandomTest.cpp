/*
 * Pins down the random generator's contract: repeatable sequences, even integer ranges without
 * their upper end, and float ranges that include both ends. The generator is shared static state,
 * so tests whose result hangs on the drawn values seed it first, and an extra draw between seed
 * and check would shift what follows.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "platform/Random.h"

namespace nk {
namespace {

std::vector<uint32_t> Draw(int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::Next());
  return out;
}

// Pinned outputs: a change here changes every seeded replay and bot run, on every machine.
const std::vector<uint32_t> kSeedOneStarts = {1412771199u, 1791099446u, 124312908u, 1968572995u};

TEST(RandomTest, ASeedGivesTheSameSequenceEveryTimeAndEverywhere) {
  Random::Seed(42);
  const auto first = Draw(200);
  Random::Seed(42);
  EXPECT_EQ(Draw(200), first);
  Random::Seed(43);
  EXPECT_NE(Draw(200), first);
  // Ties the default seed to the pinned numbers, so changing either one fails here.
  Random::Seed(Random::kDefaultSeed);
  EXPECT_EQ(Draw(4), kSeedOneStarts);
}

TEST(RandomTest, IntegerRangesCoverEveryValueEvenlyAndNeverTheUpperEnd) {
  Random::Seed(7);
  std::array<int, 3> counts{};
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    const int r = Random::Range(-1, 2);
    ASSERT_GE(r, -1);
    ASSERT_LT(r, 2);
    // Shifts -1, 0, 1 to the indexes 0, 1, 2.
    ++counts[r + 1];
  }
  // Each value should come up about 10000 times, give or take 1000.
  for (int c : counts) EXPECT_NEAR(c, kDraws / 3, kDraws / 30);

  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, too wide for an int, so computing it in signed arithmetic would
    // overflow.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, AnEmptyOrBackwardRangeAnswersItsLowerEnd) {
  EXPECT_EQ(Random::Range(0, 0), 0);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The lower end means the first argument, even when it is the larger.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(4, 5), 4);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, FloatsFillTheClosedUnitIntervalWithBothEndsReachable) {
  Random::Seed(11);
  double sum = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    const float r = Random::Range(-0.1f, 0.3f);
    ASSERT_GE(r, -0.1f);
    // Neither bound is exact in binary, so rounding while scaling could step past the end.
    ASSERT_LE(r, 0.3f);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);

  // Seeds found by search whose first draw is exactly an end of the interval.
  Random::Seed(10483741);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::Seed(6789416);
  EXPECT_EQ(Random::Value(), 1.0f);
  // Seeded again because the check above used up the first draw.
  Random::Seed(6789416);
  EXPECT_EQ(Random::Range(-0.1f, 0.3f), 0.3f);
}

}  // namespace
}  // namespace nk
