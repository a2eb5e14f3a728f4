/*
 * Fills the game-over panel from the run's statistics. OnGameOver shows the panel and starts one
 * CountUp routine per number, so all six climb side by side, each with its own value and speed.
 * GetStatsString reads the same statistics but writes them as plain numbers joined by bars.
 */
#include "frontend/GameOver.h"

#include <cmath>

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Math.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

void GameOver::OnGameOver() {
  // The panel is shown first, because the count-ups last only as long as it is up.
  gameObject().SetActive(true);
  // The day the run ended on was not survived: losing on day 8 shows 7.
  const int32_t days = DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum - 1 : 0;
  const Stats stats = GameManager::_instance != nullptr ? GameManager::_instance->stats : Stats{};
  StartRoutine(CountUp(days, txtDaysSurvived, Localization::Translate("Days survived:")));
  StartRoutine(CountUp(stats.zombiesKilled, txtZombiesKilled, ""));
  StartRoutine(CountUp(stats.woodCollected, txtWoodCollected, ""));
  StartRoutine(CountUp(stats.crystalCollected, txtCrystalCollected, ""));
  StartRoutine(CountUp(stats.essenceCollected, txtEssenceCollected, ""));
  StartRoutine(CountUp(stats.tokensCollected, txtTokensCollected, ""));
}

// The order of the five fields is the format, and the days survived are not among them.
std::string GameOver::GetStatsString() const {
  const Stats stats = GameManager::_instance != nullptr ? GameManager::_instance->stats : Stats{};
  return std::to_string(stats.zombiesKilled) + "|" + std::to_string(stats.woodCollected) + "|" +
         std::to_string(stats.crystalCollected) + "|" + std::to_string(stats.essenceCollected) + "|" +
         std::to_string(stats.tokensCollected);
}

// The parameters are taken by value because the routine outlives the call that started it; a
// reference to the translated caption would dangle. With a `max` of 0 the text shows 0, while a
// negative one ends the routine before anything is written.
Routine GameOver::CountUp(int32_t max, Ref<Text> widget, std::string str) {
  float val = 0.0f;
  float velocity = 0.0f;
  // The smoothing never passes its target, so this keeps showing the final value while the panel
  // is up; the routine ends with the panel.
  while (val <= static_cast<float>(max)) {
    val = math::SmoothDamp(val, static_cast<float>(max), velocity, kSmoothTime, Time::deltaTime());
    if (Text* text = widget.Get()) {
      text->text = str + " " + CurrencyManager::GetSuffix(static_cast<int64_t>(std::nearbyint(val)));
    }
    co_await EndOfFrame{};
  }
}

}  // namespace nk
