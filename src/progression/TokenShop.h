#pragma once
// The stage's token exchange: golden tokens buy wood, crystal or essence from ten fixed offers
// shown on two pages. Which currency an offer pays is chosen by the control that buys it. A
// purchase needs strictly more tokens than the price, and saves the run at once, since the tokens
// it took are already gone from the store.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "progression/TokenItem.h"

namespace nk {

class Text;
class CurrencyManager;

class TokenShop : public Behaviour<TokenShop> {
 public:
  static inline TokenShop* _instance = nullptr;
  static constexpr int kOffers = 10;

  Ref<Text> tokenText;
  Ref<GameObject> page1;
  Ref<GameObject> page2;
  std::vector<TokenItem> items;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The token badge: opens the exchange `g` for a player who holds tokens.
  void OpenTokenShp(GameObject* g);
  void Next();
  void Prev();
  void BuyWood(int n);
  void BuyCrystal(int n);
  void BuyEssence(int n);
  // The offer at index `n` (0 to 9).
  const TokenItem& GetNumbers(int n) const;
  // The ten offers, in order (`items` once the scene started; the panel lays them out before).
  static std::vector<TokenItem> Offers();

 private:
  void Buy(int n, void (CurrencyManager::*add)(int32_t));
  void ShowStoredTokens();
};

}  // namespace nk
