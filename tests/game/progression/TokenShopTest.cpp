// The token exchange: the strict "more than the price" rule, what a purchase pays and takes, the
// run saved after it, and the window that opens only for a player with tokens.
#include <gtest/gtest.h>

#include <string>

#include "game/core/CoreFixture.h"
#include "persistence/SaveManager.h"
#include "platform/Prefs.h"
#include "progression/TokenShop.h"

namespace nk {
namespace {

// Builds a small stage around the token exchange, buys from it and compares the ledger, the store,
// the count on display and the toasts. The nested Stage seeds the token count into the store,
// builds the scene and runs one frame, so each check starts from an exchange that is already
// running. A refused sale must leave tokens and resources alone and show a message; a completed
// one must move both and save the run.
class TokenShopTest : public ::testing::Test {
 protected:
  // A stage-1 scene whose store holds `tokens`, with the exchange and the stage's save store.
  struct Stage {
    // The tokens go in through the fixture's store callback, not through the ledger, so the scene
    // picks them up as a returning player's would be.
    explicit Stage(int tokens)
        : f([tokens](MemoryStore& store) { store.SetInt(CurrencyManager::kTokensKey, tokens); }) {
      GameObject& object = f.scene().CreateObject("Exchange");
      object.AddComponent<SaveManager>();
      shop = &object.AddComponent<TokenShop>();
      shop->tokenText = &f.scene().CreateObject("Count").AddComponent<Text>();
      window = &f.scene().CreateObject("Window");
      window->SetActive(false);
      f.Frames(1);
    }
    // Declared first, so the scene exists by the time the constructor's body adds objects to it.
    testing::CoreFixture f;
    TokenShop* shop = nullptr;
    GameObject* window = nullptr;
  };
};

TEST_F(TokenShopTest, APurchaseNeedsMoreTokensThanThePricePaysTakesAndSaves) {
  struct Case {
    const char* name;
    int tokens;
    int offer;
    // Member pointers let one loop drive three purchase methods and check three ledger fields.
    void (TokenShop::*buy)(int);
    int32_t CurrencyManager::*paid;
    int32_t paidAfter;
    int tokensAfter;
  };
  // With 20 tokens a price of 20 is refused and the wood stays at its starting 150. With 21 the
  // sale adds 100 wood and leaves 1 token. Offer 9 costs 320, so 400 tokens become 80.
  const Case cases[] = {
      {"exactly the price", 20, 0, &TokenShop::BuyWood, &CurrencyManager::woods, 150, 20},
      {"one more than the price", 21, 0, &TokenShop::BuyWood, &CurrencyManager::woods, 250, 1},
      {"offer 1 as crystal", 41, 1, &TokenShop::BuyCrystal, &CurrencyManager::crystals, 400, 1},
      {"offer 9 as essence", 400, 9, &TokenShop::BuyEssence, &CurrencyManager::essences, 500000, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new stage for each row, so no amount, saved key or toast carries over from the row before.
    Stage stage(c.tokens);
    (stage.shop->*c.buy)(c.offer);
    CurrencyManager& ledger = stage.f.ledger();
    EXPECT_EQ(ledger.*c.paid, c.paidAfter);
    EXPECT_EQ(ledger.tokens, c.tokensAfter);
    // The default of -1 makes a missing key fail instead of passing for an empty purse.
    EXPECT_EQ(stage.f.store().GetInt(CurrencyManager::kTokensKey, -1), c.tokensAfter);
    EXPECT_EQ(stage.shop->tokenText->text, std::to_string(c.tokensAfter));
    const bool refused = c.tokensAfter == c.tokens;
    EXPECT_EQ(stage.f.store().HasKey("HAS_SAVE"), !refused);  // the run is saved only after a sale
    const auto shown = stage.f.toast().TakeShown();
    if (refused) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, "Not enough Tokens");
      EXPECT_FLOAT_EQ(shown[0].duration, 1.0f);
    } else {
      EXPECT_TRUE(shown.empty());
    }
  }
}

TEST_F(TokenShopTest, TheExchangeOpensOnlyForAPlayerWithTokens) {
  {
    // The inner block ends this stage before the next one is built.
    Stage stage(0);
    stage.shop->OpenTokenShp(stage.window);
    EXPECT_FALSE(stage.window->activeSelf());
    const auto shown = stage.f.toast().TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Can't open coin shop, you have no coins");
    EXPECT_FLOAT_EQ(shown[0].duration, 2.0f);
  }
  Stage stage(0);
  stage.f.ledger().AddTokens(1500);  // tokens that came after the scene started
  stage.shop->OpenTokenShp(stage.window);
  EXPECT_TRUE(stage.window->activeSelf());
  // Opening the window must refresh the count, as the scene started with 0 tokens. Large amounts
  // are shortened: 1500 reads "1.50K".
  EXPECT_EQ(stage.shop->tokenText->text, "1.50K");
}

TEST_F(TokenShopTest, TheTenOffersAndTheirPages) {
  Stage stage(0);
  // Offers 0 to 4 and 5 to 9 share the same five prices, each double the one before. Offer 2 gives
  // 600 for 80 tokens, and offer 7 gives 50000 for the same 80.
  const int32_t values[] = {100, 250, 600, 1500, 4000, 10000, 22000, 50000, 150000, 500000};
  const int32_t prices[] = {20, 40, 80, 160, 320, 20, 40, 80, 160, 320};
  for (int n = 0; n < TokenShop::kOffers; ++n) {
    EXPECT_EQ(stage.shop->GetNumbers(n).value, values[n]) << n;
    EXPECT_EQ(stage.shop->GetNumbers(n).price, prices[n]) << n;
    EXPECT_EQ(stage.shop->GetNumbers(n).type, n < 5 ? 1 : 0) << n;
  }
  GameObject& one = stage.f.scene().CreateObject("Page1");
  GameObject& two = stage.f.scene().CreateObject("Page2");
  // Starts from the first page showing, so Next and then Prev must each change both pages.
  two.SetActive(false);
  stage.shop->page1 = &one;
  stage.shop->page2 = &two;
  stage.shop->Next();
  EXPECT_FALSE(one.activeSelf());
  EXPECT_TRUE(two.activeSelf());
  stage.shop->Prev();
  EXPECT_TRUE(one.activeSelf());
  EXPECT_FALSE(two.activeSelf());
}

}  // namespace
}  // namespace nk
