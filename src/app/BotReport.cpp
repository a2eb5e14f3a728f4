/*
 * Turns the sim's JSON state into the bot's log records. DayLine is meant to run once after each
 * night, in day order, because it both builds that day's record and advances the running counters.
 * Summary changes nothing and combines those counters with the totals in the state it is given, so
 * it belongs after the last DayLine.
 */
#include "app/BotReport.h"

#include <algorithm>
#include <string>

namespace nk {

namespace {

using nlohmann::json;

// {"LUMBER":{"1":2,"3":1}, ...}: how many buildings of each kind stand at each level.
json BuildingsByKindAndLevel(const json& buildings) {
  json byKind = json::object();
  for (const json& b : buildings) {
    // Indexing a missing key inserts null, so the first building of a kind and level starts the
    // count at 1.
    json& count = byKind[b.at("type").get<std::string>()][std::to_string(b.at("level").get<int>())];
    count = count.is_null() ? 1 : count.get<int>() + 1;
  }
  return byKind;
}

float CastleHealth(const json& buildings) {
  for (const json& b : buildings) {
    if (b.at("type") == "CASTLE") return b.at("health").get<float>();
  }
  // A state that lists no castle reads as health 0.
  return 0.0f;
}

// Boss nights by the wave rules: a big boss every tenth night, a baby boss on the fifth.
const char* NightKind(int day) {
  // Multiples of ten also divide by five, so this test must come first: day 15 is a baby boss, day
  // 20 a big one.
  if (day % 10 == 0) return "bigBoss";
  if (day % 5 == 0) return "babyBoss";
  return "ordinary";
}

}  // namespace

json BotReport::DayLine(const json& state, int day, bool survived, const NightLosses& losses) {
  const json& buildings = state.at("buildings");
  const int killed = state.at("stats").at("zombiesKilled").get<int>();
  ++daysPlayed_;
  daysSurvived_ += survived ? 1 : 0;
  mostBuildings_ = std::max(mostBuildings_, static_cast<int>(buildings.size()));
  json line = {{"day", day},
               {"wood", state.at("wood")},
               {"crystal", state.at("crystal")},
               {"essence", state.at("essence")},
               {"buildings", BuildingsByKindAndLevel(buildings)},
               {"castleHealth", CastleHealth(buildings)},
               {"zombiesKilled", killed},
               {"killedTonight", killed - killedBefore_},
               {"heroHp", state.contains("hero") ? state.at("hero").at("hp") : json(0)},
               {"night", NightKind(day)},
               {"fell", losses.fell},
               {"hurt", losses.hurt},
               {"survived", survived}};
  // The key is left out of the line when the state has no upgrades.
  if (state.contains("upgrades")) {
    json& levels = line["upgrades"] = json::object();
    for (const auto& [name, upgrade] : state.at("upgrades").items()) levels[name] = upgrade.at("level");
  }
  // Moved forward only after the line has used the old total: kills of 12 and then 30 give 18 for
  // the second night.
  killedBefore_ = killed;
  return line;
}

// A state without a gameOver flag counts as over. The building peak covers only the moments
// DayLine saw, while "buildings" is the size now.
json BotReport::Summary(const json& state, int stage, uint64_t seed) const {
  const json& stats = state.at("stats");
  return {{"summary",
           {{"stage", stage},
            {"seed", seed},
            {"daysPlayed", daysPlayed_},
            {"daysSurvived", daysSurvived_},
            {"gameOver", state.value("gameOver", true)},
            {"zombiesKilled", stats.at("zombiesKilled")},
            {"woodCollected", stats.at("woodCollected")},
            {"crystalCollected", stats.at("crystalCollected")},
            {"essenceCollected", stats.at("essenceCollected")},
            {"usedSecondChance", state.value("usedSecondChance", false)},
            {"buildings", state.at("buildings").size()},
            {"mostBuildings", mostBuildings_}}}};
}

}  // namespace nk
