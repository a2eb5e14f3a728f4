/*
 * Keeps the run's four balances and pushes each change to the HUD at once. Gains and spends take
 * the same path: the sum is clamped, shown, then counted in the controller's statistics if it was
 * a gain. Tokens go further, through SetTokens, which also stores them and hands them to the cloud
 * copy. OnStart sets the starting amounts, so a restored balance must be written after it.
 */
#include "core/CurrencyManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/CloudTextCopy.h"
#include "core/GameManager.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace nk {

namespace {

constexpr int32_t kStartingWood = 150;
constexpr int32_t kStartingCrystal = 150;

void Show(const Ref<Text>& widget, int32_t amount) {
  if (Text* text = widget.Get()) text->text = CurrencyManager::GetSuffix(amount);
}

// The run's statistics, when a controller is running the stage.
Stats* RunStats() { return GameManager::_instance != nullptr ? &GameManager::_instance->stats : nullptr; }

// Amounts stop at the ends of their 32-bit range instead of wrapping round: a player who somehow
// holds two billion tokens keeps them when a third billion arrives.
int32_t Plus(int32_t amount, int32_t n) {
  // The sum is taken in 64 bits because a 32-bit overflow would be undefined before the clamp
  // could act: 2,000,000,000 plus 1,000,000,000 gives 2,147,483,647.
  const int64_t sum = static_cast<int64_t>(amount) + n;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void CountGain(int32_t Stats::*counter, int32_t n) {
  // A spend lowers the balance but not the statistic, which therefore totals what was gained: +50
  // then -20 counts 50.
  if (n <= 0) return;
  if (Stats* stats = RunStats()) stats->*counter = Plus(stats->*counter, n);
}

}  // namespace

void CurrencyManager::OnCreate() { _instance = this; }

void CurrencyManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void CurrencyManager::OnStart() {
  crystals = kStartingCrystal;
  woods = kStartingWood;
  essences = 0;
  tokens = Prefs::GetInt(kTokensKey, 0);
  ShowAll();
}

void CurrencyManager::ShowAll() {
  Show(crystalText, crystals);
  Show(woodText, woods);
  Show(essenceText, essences);
  Show(tokensText, tokens);
  Show(tokensInShieldText, tokens);
}

void CurrencyManager::AddWood(int32_t n) {
  woods = Plus(woods, n);
  Show(woodText, woods);
  CountGain(&Stats::woodCollected, n);
}

void CurrencyManager::AddCrystal(int32_t n) {
  crystals = Plus(crystals, n);
  Show(crystalText, crystals);
  CountGain(&Stats::crystalCollected, n);
}

void CurrencyManager::AddEssence(int32_t n) {
  essences = Plus(essences, n);
  Show(essenceText, essences);
  CountGain(&Stats::essenceCollected, n);
}

void CurrencyManager::AddTokens(int32_t n) {
  CountGain(&Stats::tokensCollected, n);
  // SetTokens does the storing and copying but no counting, so a count set outright is not taken
  // for a gain.
  SetTokens(Plus(tokens, n));
}

void CurrencyManager::SetTokens(int32_t n) {
  tokens = n;
  Show(tokensText, tokens);
  Show(tokensInShieldText, tokens);
  // Tokens outlive the run: they must reach the disk now, not with the next frame's commit.
  Prefs::SetInt(kTokensKey, tokens);
  Prefs::Save();
  if (CloudTextCopy::current != nullptr) CloudTextCopy::current->SaveToCloud("Tokens " + std::to_string(tokens));
}

void CurrencyManager::Add(CurrencyType type, int32_t n) {
  switch (type) {
    case CurrencyType::CRYSTAL: AddCrystal(n); break;
    case CurrencyType::WOOD: AddWood(n); break;
    case CurrencyType::ESSENCE: AddEssence(n); break;
    case CurrencyType::TOKENS: AddTokens(n); break;
  }
}

std::string CurrencyManager::GetSuffix(int64_t num) {
  // Negative amounts also leave here, so the digit count below never includes a minus sign.
  if (num <= 999) return std::to_string(num);
  static constexpr std::array<const char*, 7> kSuffixes = {"", "K", "M", "B", "T", "Qa", "Qi"};
  const std::string digits = std::to_string(num);
  const size_t length = digits.size();
  // Each group of three digits moves one suffix on: 1234567 has 7 digits, (7 - 1) / 3 = 2 picks
  // "M", and the result is "1.23M". The largest 64-bit number has 19 digits and reaches index 6,
  // the last entry.
  const char* suffix = kSuffixes[(length - 1) / 3];
  switch (length % 3) {
    case 1: return digits.substr(0, 1) + "." + digits.substr(1, 2) + suffix;
    case 2: return digits.substr(0, 2) + "." + digits.substr(2, 1) + suffix;
    default: return digits.substr(0, 3) + suffix;
  }
}

}  // namespace nk
