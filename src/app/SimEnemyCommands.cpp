// The sim's view of the night: the wave's counts, damage to every living zombie, and running the
// game until night falls, day breaks or the run ends.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

using Command = SimRunner::Command;

constexpr float kDefaultUntilSeconds = 600.0f;

void ReportWave(nlohmann::json& s) {
  const EnemySpawner* spawner = EnemySpawner::_instance;
  if (spawner == nullptr) return;
  s["wave"] = {{"alive", spawner->enemies.size()},
               {"toSpawn", spawner->enemiesToSpawn},
               {"destroyed", spawner->destroyedEnemies}};
}

std::string HurtZombies(const Command& c) {
  float amount = 0.0f;
  if (c.words.size() != 3 || !SimRunner::ParseHurt(c.words[2], amount)) {
    return "usage: hurt zombies N (|N| ≤ 1000000)";
  }
  EnemySpawner* spawner = EnemySpawner::_instance;
  if (spawner == nullptr) return "no wave spawner in this scene";
  // A copy: each death takes its zombie off the spawner's list.
  const std::vector<Ref<Enemy>> living = spawner->enemies;
  for (const Ref<Enemy>& zombie : living) {
    if (Enemy* e = zombie.Get()) e->TakeDamage(amount);
  }
  return "";
}

// Whether the awaited moment has come; false as well once the scene has no clock or controller.
using Condition = std::function<bool(bool& lost)>;

bool ConditionFor(const std::string& what, Condition& out) {
  if (what == "night" || what == "day") {
    const bool night = what == "night";
    out = [night](bool& lost) {
      const DayNightManager* clock = DayNightManager::_instance;
      lost = clock == nullptr;
      return !lost && clock->isNight == night;
    };
    return true;
  }
  if (what == "gameover") {
    out = [](bool& lost) {
      const GameManager* game = GameManager::_instance;
      lost = game == nullptr;
      return !lost && game->isGameOver;
    };
    return true;
  }
  return false;
}

// Runs whole frames until the moment comes (checked before each frame, so a moment already
// reached answers at once) or MAX seconds of unscaled time have passed.
std::string Until(SimRunner& runner, const Command& c) {
  const std::string usage = "usage: until night|day|gameover [MAX]";
  Condition reached;
  float limit = kDefaultUntilSeconds;
  if (c.words.size() < 2 || c.words.size() > 3 || !ConditionFor(c.words[1], reached)) return usage;
  if (c.words.size() == 3 && !SimRunner::ParseFloatIn(c.words[2], 0.0f, SimRunner::kLongestRun, limit)) {
    return usage + " (0 ≤ MAX ≤ 1000000)";
  }
  bool lost = false;
  bool done = reached(lost);
  if (lost) return "this scene has no day/night clock or game controller";
  const int maxFrames = static_cast<int>(std::ceil(limit / SimRunner::kFrame - 1e-4f));
  int frames = 0;
  while (!done && !lost && frames < maxFrames) {
    runner.RunFrames(1);
    ++frames;
    done = reached(lost);
  }
  runner.Print({{"until", c.words[1]}, {"reached", done}, {"seconds", static_cast<float>(frames) * SimRunner::kFrame}});
  return "";
}

}  // namespace

void AddEnemyCommands(SimRunner& runner, SimReports& reports) {
  reports.AddStateSection(ReportWave);
  runner.AddSubcommand("hurt", "zombies", HurtZombies);
  runner.AddCommand("until", [&runner](const Command& c) { return Until(runner, c); });
}

}  // namespace nk
