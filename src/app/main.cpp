// nightkeep: the window (play), the scripted headless run (sim) and the built-in player (bot).
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "Version.h"
#include "app/ArtTools.h"
#include "app/BotMode.h"
#include "app/GameRuntime.h"
#include "app/PlayMode.h"
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "platform/Log.h"

namespace {

// "WxH" in pixels, each side from 16 to 8192.
std::string ParseSize(const std::string& text, nk::RuntimeOptions& options) {
  // Exactly three fields must be read. "1280x720" gives three, "1280x720p" also fills `extra` and
  // gives four, and "1280" gives one, so the last two are refused. The options are written only
  // once the text has passed.
  int width = 0, height = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X') ||
      width < 16 || height < 16 || width > 8192 || height > 8192) {
    return "--size: expected WIDTHxHEIGHT in pixels (16 to 8192 each), got " + text;
  }
  options.screenWidth = width;
  options.screenHeight = height;
  return {};
}

// Returns the process exit code: 0 after a run, even if some commands reported errors, and 2 when
// the script cannot be opened. The options are a copy, so forcing headless does not reach the
// caller.
int RunSim(nk::RuntimeOptions options, const std::string& script) {
  options.headless = true;
  nk::Log::SetQuiet(true);
  nk::GameRuntime runtime(options);
  runtime.Boot();
  // The runner keeps a pointer to the engine and the reports register with the runner, so they are
  // made in this order and destroyed in reverse.
  nk::SimRunner runner(runtime.engine(), std::cout);
  nk::SimReports reports(runner);
  nk::AddGameCommands(runner, reports);
  if (script.empty()) {
    runner.Run(std::cin);
    return 0;
  }
  std::ifstream in(script);
  if (!in) {
    std::cerr << "nightkeep: cannot read script " << script << '\n';
    return 2;
  }
  runner.Run(in);
  return 0;
}

}  // namespace

// Fills plain option structs from the command line, then runs one mode and returns its exit code.
int main(int argc, char** argv) {
  CLI::App app{"Nightkeep: build by day, hold the castle by night."};
  app.set_version_flag("--version", std::string("nightkeep ") + NIGHTKEEP_VERSION);
  nk::RuntimeOptions options;
  app.add_option("--data-dir", options.dataDir, "folder for the saved game, settings and log");
  app.add_option("--seed", options.seed, "seed of the random generator");
  // The text is parsed twice: the check supplies the message shown for a bad size, while this
  // callback takes the place of a bound variable and reports only success or failure.
  app.add_option("--size", [&options](const CLI::results_t& values) { return ParseSize(values[0], options).empty(); },
                 "screen size in pixels, WIDTHxHEIGHT (window, screenshot and sim; default 1280x720)")
      ->check([&options](const std::string& value) { return ParseSize(value, options); })
      ->type_name("WxH");
  app.add_option("--lang", options.language, "language: en or ru")->check(CLI::IsMember({"en", "ru"}));
  nk::PlayOptions play;
  app.add_option("--screenshot", play.screenshot, "render, save the last frame as this PNG and exit");
  app.add_option("--frames", play.frames, "frames to run (with --screenshot: before the shot; default 60)");
  app.add_option("--script", play.script, "a sim command script to play in the window first");
  std::string artSheet, soundSheet;
  app.add_option("--art-sheet", artSheet, "write every sprite to one labelled PNG and exit");
  app.add_option("--sound-sheet", soundSheet, "write every sound as DIR/<cue>.wav and exit");

  app.fallthrough();  // the common flags may also follow the mode
  CLI::App* sim = app.add_subcommand("sim", "run headless from a command script, printing JSON lines");
  std::string script;
  // Separate from the common `--script`: given after `sim` it fills this string, while one given
  // before `sim` goes to the window's options, which RunSim does not receive.
  sim->add_option("--script", script, "command file (default: standard input)");
  CLI::App* bot = app.add_subcommand("bot", "play a stage headless with the built-in strategy, one JSON line a day");
  nk::BotOptions botOptions;
  bot->add_option("--days", botOptions.days, "days to play (the run also ends at game over)")->required()->check(CLI::PositiveNumber);
  bot->add_option("--stage", botOptions.stage, "stage to play, 1 to 4")->check(CLI::Range(1, 4));
  bot->add_option("--runs", botOptions.runs, "runs with the seeds seed, seed+1, ..., each in its own fresh folder")
      ->check(CLI::Range(1, 10000));
  app.add_subcommand("play", "open the game window (the default)");
  // At most one mode may be named; none at all is allowed and leads to the window.
  app.require_subcommand(0, 1);

  // The macro returns from main on a parse error and also for help and version, so nothing below
  // runs in those cases.
  CLI11_PARSE(app, argc, argv);

  int code = 0;
  // The order decides when flags are mixed: a sheet flag given with `sim` or `bot` has no effect,
  // but with `play` or no mode it wins over opening the window.
  if (sim->parsed()) {
    code = RunSim(options, script);
  } else if (bot->parsed()) {
    code = nk::RunBot(options, botOptions, std::cout);
  } else if (!artSheet.empty() || !soundSheet.empty()) {
    code = nk::RunArtTools(artSheet, soundSheet);
  } else {
    code = nk::RunPlay(options, play);
  }
  // A run that ends, even on an error, says so in the log; only a kill or a crash leaves it open.
  nk::Log::Close();
  return code;
}
