#pragma once
// `nightkeep bot`: plays one stage headless from a fresh start with a built-in strategy and
// prints one JSON line per day and a closing summary. Seeded runs repeat exactly: the strategy
// draws no random numbers of its own and the game runs on fixed frames.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/BotMap.h"
#include "app/BotPilot.h"
#include "app/BotReport.h"
#include "app/BotStrategy.h"
#include "app/BotView.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"

namespace nk {

class Engine;
struct RuntimeOptions;

struct BotOptions {
  int days = 10;
  int stage = 1;
  // Runs played one after another, with the seeds seed, seed + 1, …, each in a fresh data
  // folder of its own under the data folder.
  int runs = 1;
};

class BotMode {
 public:
  BotMode(Engine& engine, std::ostream& out, const BotOptions& options, uint64_t seed);

  // Plays from the main menu; answers the exit status (0, or 1 when the stage cannot be started).
  int Run();

 private:
  bool StartStage();
  // Past the privacy terms and onto the page of the stage's card, the stage opened if it is not.
  void ReachStageCard();
  bool PlaceCastle();
  // By day: build and upgrade while funds allow, otherwise wait by the castle, hurrying quiet days.
  void PlayDay(bool quiet);
  // At night: hold the post by the castle and shoot, rising again once by the second-chance
  // advertisement if the hero falls; answers what the night cost.
  NightLosses PlayNight();
  // The first things of a day: the advertisement offers, essence for the permanent upgrades and
  // golden tokens for the scarcer currency.
  void Morning();
  void BuyPermanentUpgrades();
  bool HeroDied() const;
  // One purchase of the strategy; false when there was none to make.
  bool Act();
  bool Carry(const BotAction& action, const nlohmann::json& buildings);
  Vec2 Post() const;
  void Fail(const char* why);

  Engine* engine_;
  std::ostream* out_;
  BotOptions options_;
  uint64_t seed_;
  std::ostringstream replies_;
  SimRunner runner_;
  SimReports reports_;
  BotView view_;
  BotPilot pilot_;
  BotStrategy strategy_;
  BotReport report_;
  std::optional<BotMap> map_;
  Vec2 castle_;
};

// Runs the bot on a fresh headless game with these options, printing to `out`.
int RunBot(RuntimeOptions runtime, const BotOptions& options, std::ostream& out);

}  // namespace nk
