#pragma once
// The statistics panel of the game-over window: counts the days survived, zombies killed and the
// currencies collected up from 0, and gives the statistics line of the saved run.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class GameOver : public Behaviour<GameOver> {
 public:
  static constexpr float kSmoothTime = 1.0f;

  Ref<Text> txtDaysSurvived;
  Ref<Text> txtZombiesKilled;
  Ref<Text> txtWoodCollected;
  Ref<Text> txtCrystalCollected;
  Ref<Text> txtEssenceCollected;
  Ref<Text> txtTokensCollected;

  // Listener of the controller's game-over event: shows the panel and starts the count-ups.
  void OnGameOver();
  // "zombies|wood|crystal|essence|tokens" of the run's statistics.
  std::string GetStatsString() const;

 private:
  Routine CountUp(int32_t max, Ref<Text> widget, std::string str);
};

}  // namespace nk
