// The sim's view of the run's core: the state fields of the controller, ledger, clock, toast and
// cues, and the commands that give currencies, set the clock and answer for the ad service.
#include <map>
#include <string>

#include "ads/Ads.h"
#include "ads/SimulatedAdService.h"
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "frontend/MenuManager.h"
#include "platform/Audio.h"
#include "platform/Localization.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

using Command = SimRunner::Command;

// ReportRun nests this under "stats", which keeps the run's counters apart from the ledger's
// balances that ReportLedger writes at the top level of the state.
nlohmann::json StatsObject(const Stats& s) {
  return {{"zombiesKilled", s.zombiesKilled},       {"woodCollected", s.woodCollected},
          {"crystalCollected", s.crystalCollected}, {"essenceCollected", s.essenceCollected},
          {"tokensCollected", s.tokensCollected}};
}

// Returns before writing anything when the scene has no controller, so these keys are absent
// rather than null or zero. The stage number is a static of the menu class and needs no menu in
// the scene.
void ReportRun(nlohmann::json& s) {
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  s["stage"] = MenuManager::stageNumber;
  s["castlePlaced"] = game->isCastlePlaced;
  s["paused"] = game->isPaused;
  s["gameOver"] = game->isGameOver;
  s["usedSecondChance"] = game->usedSecondChance;
  s["dontShoot"] = game->dontShoot;
  s["stats"] = StatsObject(game->stats);
}

// "time" uses the same scale as `set time`, 0 to 360, so a script can compare the two directly.
void ReportClock(nlohmann::json& s) {
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock == nullptr) return;
  s["day"] = clock->dayNum;
  s["time"] = clock->time;
  s["isNight"] = clock->isNight;
  s["timeMultiplier"] = clock->timeMultiplier;
}

// The keys match the currency words `give` takes, so after `give wood 5` a script looks at "wood".
void ReportLedger(nlohmann::json& s) {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  s["wood"] = ledger->woods;
  s["crystal"] = ledger->crystals;
  s["essence"] = ledger->essences;
  s["tokens"] = ledger->tokens;
}

// Unlike the other sections this one has no early return: without a message handler "toasts" is
// still written, as an empty array, and the cues and language follow in every scene.
void ReportMessagesAndCues(nlohmann::json& s) {
  nlohmann::json toasts = nlohmann::json::array();
  if (MessageHandler* toast = MessageHandler::_instance) {
    for (const ShownMessage& m : toast->TakeShown()) {
      toasts.push_back({{"text", m.text}, {"duration", m.duration}, {"color", {m.color.r, m.color.g, m.color.b, m.color.a}}});
    }
  }
  s["toasts"] = toasts;
  s["cues"] = Audio::TakeStarted();
  s["language"] = Localization::language();
}

// The arguments are checked before the ledger is looked up, so a malformed line answers with the
// usage text even in a scene without a ledger.
std::string Give(const Command& c) {
  int amount = 0;
  if (c.words.size() != 3 || !SimRunner::ParseInt(c.words[2], amount)) return "usage: give wood|crystal|essence|tokens N";
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return "no currency ledger in this scene";
  // Built once, on the first call that gets this far. Each adder must keep the signature
  // void(int32_t) to fit the table, and a new currency needs an entry here as well as a word in
  // the usage text.
  static const std::map<std::string, void (CurrencyManager::*)(int32_t)> kAdds = {
      {"wood", &CurrencyManager::AddWood},
      {"crystal", &CurrencyManager::AddCrystal},
      {"essence", &CurrencyManager::AddEssence},
      {"tokens", &CurrencyManager::AddTokens},
  };
  const auto it = kAdds.find(c.words[1]);
  if (it == kAdds.end()) return "unknown currency: " + c.words[1];
  (ledger->*(it->second))(amount);
  return "";
}

// The value is parsed as a float first, whatever the field. So `set day 2.5` passes this check and
// is refused further down, where the day is parsed again as a whole number.
std::string Set(const Command& c) {
  float value = 0.0f;
  if (c.words.size() != 3 || !SimRunner::ParseFloat(c.words[2], value)) return "usage: set day|time|multiplier VALUE";
  DayNightManager* clock = DayNightManager::_instance;
  if (clock == nullptr) return "no clock in this scene";
  const std::string& field = c.words[1];
  if (field == "day") {
    int day = 0;
    // Wave sizes grow with the day; a million days keeps them far inside an int.
    if (!SimRunner::ParseInt(c.words[2], day) || day < 1 || day > 1000000) {
      return "day must be a whole number from 1 to 1000000";
    }
    clock->SetDay(day);
  } else if (field == "time") {
    // The clock counts up through one day; a time outside it would never reach the next.
    if (value < 0.0f || value > DayNightManager::kDayLength) return "time must be from 0 to 360";
    // Both ends are accepted. Only the time is assigned here; the command itself touches neither
    // the day number nor isNight.
    clock->time = value;
  } else if (field == "multiplier") {
    clock->timeMultiplier = value;
  } else {
    return "unknown clock field: " + field;
  }
  return "";
}

// Answers nullptr for an unknown kind, which the caller must test before handing the unit to the
// service.
const char* AdUnit(const std::string& kind) {
  if (kind == "wood") return Ads::kUnitWood;
  if (kind == "crystal") return Ads::kUnitCrystal;
  if (kind == "again") return Ads::kUnitAgain;
  return nullptr;
}

// Lets the script answer in the ad service's place. Loading reports name a kind, while earned and
// closed concern whichever advertisement is on screen and so take none.
std::string Ad(const Command& c) {
  SimulatedAdService& service = SimulatedAdService::instance();
  const std::string what = c.words.size() >= 2 ? c.words[1] : "";
  if (c.words.size() == 2 && what == "earned") return service.ReportEarned() ? "" : "no advertisement on screen";
  if (c.words.size() == 2 && what == "closed") return service.ReportClosed() ? "" : "no advertisement on screen";
  if (c.words.size() == 3 && (what == "loaded" || what == "failed")) {
    const char* unit = AdUnit(c.words[2]);
    if (unit == nullptr) return "unknown advertisement kind: " + c.words[2];
    // A false answer from the service becomes an error text, so a script that reports on a kind
    // nobody requested is told so.
    const bool answered =
        what == "loaded" ? service.ReportLoaded(unit) : service.ReportFailedToLoad(unit, "No fill");
    return answered ? "" : "no " + c.words[2] + " advertisement is loading";
  }
  return "usage: ad loaded|failed wood|crystal|again, ad earned, ad closed";
}

}  // namespace

void AddCoreCommands(SimRunner& runner, SimReports& reports) {
  // The sections look up their instances each time they run, so registering them once holds across
  // scene changes.
  reports.AddStateSection(ReportRun);
  reports.AddStateSection(ReportClock);
  reports.AddStateSection(ReportLedger);
  reports.AddStateSection(ReportMessagesAndCues);
  runner.AddCommand("give", Give);
  runner.AddCommand("set", Set);
  runner.AddCommand("ad", Ad);
}

}  // namespace nk
