#pragma once
// The four currencies of a run: wood, crystal, essence and golden tokens. Shows each amount in
// short form on the HUD, counts every gain in the run's statistics and keeps the token count in
// the store across runs and stages. It refuses nothing: callers check prices themselves.
#include <cstdint>
#include <string>

#include "core/CurrencyType.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class CurrencyManager : public Behaviour<CurrencyManager> {
 public:
  static inline CurrencyManager* _instance = nullptr;
  // Shared by every stage; no stage suffix.
  static inline const std::string kTokensKey = "GoldenTokens";

  int32_t crystals = 0;
  int32_t woods = 0;
  int32_t essences = 0;
  int32_t tokens = 0;
  Ref<Text> crystalText;
  Ref<Text> woodText;
  Ref<Text> essenceText;
  Ref<Text> tokensText;
  Ref<Text> tokensInShieldText;  // the token badge

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Each adds `n` (negative spends); gains also count in the run's statistics.
  void AddWood(int32_t n);
  void AddCrystal(int32_t n);
  void AddEssence(int32_t n);
  // Also stores the count, flushes the store at once and hands "Tokens N" to the cloud copy:
  // call on rare events only.
  void AddTokens(int32_t n);
  // The token count becomes `n`, stored and copied as AddTokens does; the statistics do not change.
  void SetTokens(int32_t n);
  // One amount by kind, for producers.
  void Add(CurrencyType type, int32_t n);

  // 1234 → "1.23K", 12345 → "12.3K", 123456 → "123K"; digits past the third are dropped.
  static std::string GetSuffix(int64_t num);

 private:
  void ShowAll();
};

}  // namespace nk
