// Sim command lines from any bytes, played on a stage or the menu: each line is carried out or
// answered with an error line, never a crash. The first byte picks the scene; the rest are lines.
#include <ostream>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "app/GameRuntime.h"
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "platform/Engine.h"

namespace {

// Long runs of frames only cost time (a `wait 1000000` is sixty million frames): frame commands
// are played when their numbers are short, and an `until` only with a short limit of its own.
bool TooLong(const std::string& line) {
  std::istringstream words(line);
  std::string command, argument, limit;
  words >> command >> argument >> limit;
  if (command == "wait" || command == "frames") return argument.size() > 2;
  if (command == "until") return limit.empty() || limit.size() > 2;
  return false;
}

struct Game {
  nk::GameRuntime runtime{{(nk::fuzz::ScratchFolder() / "data").string(), 1, "", true}};
  std::ostringstream out;
  nk::SimRunner runner{runtime.engine(), out};
  nk::SimReports reports{runner};
  Game() { nk::AddGameCommands(runner, reports); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept past exit: the engine's teardown must not race the other statics' destruction.
  static Game& game = *new Game;
  if (size == 0) return 0;
  game.runtime.engine().LoadScene(data[0] % 5);
  game.runtime.engine().RunFrame(nk::SimRunner::kFrame);
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::string line;
  for (int n = 1; std::getline(lines, line) && n <= 16; ++n) {
    if (TooLong(line)) continue;
    if (!game.runner.Execute(line, n)) break;
  }
  game.out.str("");
  return 0;
}
