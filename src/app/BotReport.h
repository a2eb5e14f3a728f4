#pragma once
// The built-in player's log: one JSON line per day played and a closing summary, both read off
// the sim's state object.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nk {

// What a night cost: the kinds of the buildings that fell, and of those still standing at daybreak
// that dropped under half their health during it.
struct NightLosses {
  std::vector<std::string> fell;
  std::vector<std::string> hurt;
};

class BotReport {
 public:
  // After the night of `day`: the stock, the buildings by kind and level, the castle's and the
  // hero's health, the zombies killed (in all and that night), the night's kind, what it cost and
  // whether it was survived.
  nlohmann::json DayLine(const nlohmann::json& state, int day, bool survived, const NightLosses& losses);
  nlohmann::json Summary(const nlohmann::json& state, int stage, uint64_t seed) const;

 private:
  int daysSurvived_ = 0;
  int daysPlayed_ = 0;
  int killedBefore_ = 0;
  int mostBuildings_ = 0;
};

}  // namespace nk
