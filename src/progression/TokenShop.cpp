/*
 * Sells wood, crystal and essence for golden tokens. Each buy control passes an offer index to the
 * shared Buy, which tests the stored token count, credits the currency chosen by the member
 * pointer, takes the price and saves. OnStart has to fill `items` before a purchase, since
 * GetNumbers indexes it directly. Opening the window looks at the ledger's token count, while the
 * price test and the label use the count in Prefs.
 */
#include "progression/TokenShop.h"

#include <cassert>
#include <string>

#include "core/CurrencyManager.h"
#include "core/MessageHandler.h"
#include "core/RunSaver.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace nk {

namespace {

int32_t StoredTokens() { return Prefs::GetInt(CurrencyManager::kTokensKey, 0); }

}  // namespace

void TokenShop::OnCreate() { _instance = this; }

void TokenShop::OnDestroy() {
  // A shop destroyed after its successor was created must leave the successor registered, hence
  // the comparison.
  if (_instance == this) _instance = nullptr;
}

void TokenShop::OnStart() {
  ShowStoredTokens();
  items = Offers();
}

std::vector<TokenItem> TokenShop::Offers() {
  return {{100, 20, 1},   {250, 40, 1},   {600, 80, 1},   {1500, 160, 1},   {4000, 320, 1},
          {10000, 20, 0}, {22000, 40, 0}, {50000, 80, 0}, {150000, 160, 0}, {500000, 320, 0}};
}

// The count the exchange shows is the stored one, read again whenever it opens or sells, so the
// window never shows tokens already spent.
void TokenShop::ShowStoredTokens() {
  if (Text* text = tokenText.Get()) text->text = CurrencyManager::GetSuffix(StoredTokens());
}

void TokenShop::OpenTokenShp(GameObject* g) {
  if (CurrencyManager::_instance == nullptr || CurrencyManager::_instance->tokens <= 0) {
    MessageHandler::Refuse("Can't open coin shop, you have no coins", 2.0f);
    return;
  }
  ShowStoredTokens();
  if (g != nullptr) g->SetActive(true);
}

void TokenShop::Next() {
  if (GameObject* page = page1.Get()) page->SetActive(false);
  if (GameObject* page = page2.Get()) page->SetActive(true);
}

void TokenShop::Prev() {
  if (GameObject* page = page2.Get()) page->SetActive(false);
  if (GameObject* page = page1.Get()) page->SetActive(true);
}

const TokenItem& TokenShop::GetNumbers(int n) const {
  assert(n >= 0 && n < static_cast<int>(items.size()) && "the panel offers indices 0 to 9 only");
  return items[static_cast<size_t>(n)];
}

void TokenShop::BuyWood(int n) { Buy(n, &CurrencyManager::AddWood); }
void TokenShop::BuyCrystal(int n) { Buy(n, &CurrencyManager::AddCrystal); }
void TokenShop::BuyEssence(int n) { Buy(n, &CurrencyManager::AddEssence); }

// With offer 0, priced at 20, a stored count of 20 is refused and 21 is accepted: 100 units are
// added and 20 tokens taken.
void TokenShop::Buy(int n, void (CurrencyManager::*add)(int32_t)) {
  const TokenItem& offer = GetNumbers(n);
  CurrencyManager* ledger = CurrencyManager::_instance;
  // Holding exactly the price is not enough.
  if (ledger == nullptr || StoredTokens() <= offer.price) {
    MessageHandler::Refuse("Not enough Tokens", 1.0f);
    return;
  }
  (ledger->*add)(offer.value);
  ledger->AddTokens(-offer.price);
  if (RunSaver::current != nullptr) RunSaver::current->Save();
  // Has to follow AddTokens, because the label is read back from the store and not from the
  // ledger.
  ShowStoredTokens();
}

}  // namespace nk
