/*
 * Checks how amounts are shortened for display and how the ledger changes, shows, stores and
 * counts them. The formatter is tested alone, and the other cases use a CoreFixture, whose ledger
 * starts from fixed wood and crystals and the stored tokens. Each change goes through an Add
 * method, with a negative amount for spending, and is then compared with the label, the store or
 * the run's statistics.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "CoreFixture.h"

namespace nk {
namespace {

struct SuffixCase {
  int64_t num;
  const char* text;
};

// Digits are cut, not rounded: 1999 is shown as 1.99K and 999999 as 999K. Three digits remain
// whatever the size, so the number of decimals shrinks from two to none before the next suffix.
// Negative numbers are printed in full.
TEST(GetSuffix, ShortFormDropsDigitsPastTheThird) {
  const SuffixCase cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00K"},
      {1234, "1.23K"},
      {1999, "1.99K"},
      {12345, "12.3K"},
      {99999, "99.9K"},
      {123456, "123K"},
      {999999, "999K"},
      {1000000, "1.00M"},
      {std::numeric_limits<int32_t>::max(), "2.14B"},
      {1234567890123LL, "1.23T"},
      {1234567890123456LL, "1.23Qa"},
      {std::numeric_limits<int64_t>::max(), "9.22Qi"},
      {-50, "-50"},
      {-1000000, "-1000000"},
  };
  for (const SuffixCase& c : cases) EXPECT_EQ(CurrencyManager::GetSuffix(c.num), c.text) << c.num;
}

TEST(CurrencyManager, StartsEveryRunAt150And150WithTheStoredTokens) {
  testing::CoreFixture f([](MemoryStore& store) { store.SetInt("GoldenTokens", 7); });
  EXPECT_EQ(f.ledger().woods, 150);
  EXPECT_EQ(f.ledger().crystals, 150);
  EXPECT_EQ(f.ledger().essences, 0);
  EXPECT_EQ(f.ledger().tokens, 7);
  EXPECT_EQ(f.wood->text, "150");
  EXPECT_EQ(f.tokensBadge->text, "7");
}

TEST(CurrencyManager, GainsCountInTheStatisticsAndSpendsDoNot) {
  testing::CoreFixture f;
  CurrencyManager& ledger = f.ledger();
  ledger.AddWood(40);
  ledger.AddWood(-50);
  ledger.AddWood(0);
  ledger.AddCrystal(-200);
  ledger.AddEssence(3);
  // Wood is 150 + 40 - 50 = 140 and crystals are 150 - 200 = -50, so spending may go below zero.
  // The statistics hold just the gains, 40 wood and 3 essences.
  EXPECT_EQ(ledger.woods, 140);
  EXPECT_EQ(ledger.crystals, -50);
  EXPECT_EQ(f.game().stats, (Stats{0, 40, 0, 3, 0}));
  // A debt is shown as the plain negative number.
  ledger.AddWood(-1000);
  EXPECT_EQ(f.wood->text, "-860");
}

TEST(CurrencyManager, TokensAreStoredAtOnceAndShownTwice) {
  testing::CoreFixture f;
  f.ledger().AddTokens(12);
  f.ledger().AddTokens(-2);
  // The balance is 12 - 2 = 10, while the statistic below keeps the full 12 collected.
  EXPECT_EQ(f.store().GetInt("GoldenTokens", 0), 10);
  EXPECT_EQ(f.tokensBadge->text, "10");
  EXPECT_EQ(f.game().stats.tokensCollected, 12);
}

TEST(CurrencyManager, AmountsAndTheirStatisticsStopAtTheEndsOfTheirRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const struct {
    void (CurrencyManager::*add)(int32_t);
    int32_t CurrencyManager::*amount;
  } kinds[] = {{&CurrencyManager::AddWood, &CurrencyManager::woods},
               {&CurrencyManager::AddCrystal, &CurrencyManager::crystals},
               {&CurrencyManager::AddEssence, &CurrencyManager::essences},
               {&CurrencyManager::AddTokens, &CurrencyManager::tokens}};
  // A new fixture for each kind gives it its normal starting amount. The member pointers pair each
  // Add method with the field it changes.
  for (const auto& kind : kinds) {
    testing::CoreFixture f;
    CurrencyManager& ledger = f.ledger();
    (ledger.*kind.add)(kMax);
    (ledger.*kind.add)(2);
    EXPECT_EQ(ledger.*kind.amount, kMax);
    (ledger.*kind.add)(kMin);
    (ledger.*kind.add)(kMin);
    EXPECT_EQ(ledger.*kind.amount, kMin);
  }
  // Tokens are also written to the store and counted, so both of those must stop at the maximum as
  // well.
  testing::CoreFixture f;
  f.ledger().AddTokens(kMax);
  f.ledger().AddTokens(2);
  EXPECT_EQ(f.store().GetInt("GoldenTokens", 0), kMax);
  EXPECT_EQ(f.game().stats.tokensCollected, kMax);
}

}  // namespace
}  // namespace nk
