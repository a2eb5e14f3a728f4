// Walks the game's screens at every screen shape we support, in both languages, and checks the
// `ui` report of each: no two controls of the screen overlap, none reaches off the screen and
// every text fits its box. A new screen is one more row of kScreens.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "platform/Log.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

using nlohmann::json;

// Plays one headless game for each pairing of shape and language, and walks it through the rows of
// kScreens in order. Each row's commands start from the state the previous row left, so a row
// can't be moved, added or removed without regard to its neighbours. After the commands a `ui`
// report is requested; the controls whose names match the row's prefixes are picked from it and
// checked for place, text fit and overlap. Shape sizes serve both as the game's screen size and as
// the bounds of that check.
struct Shape {
  const char* name;
  int width, height;
};

// Phones and tablets held sideways, and the smallest desktop window.
const Shape kShapes[] = {
    {"16x9", 1280, 720}, {"18x9", 1440, 720},  {"19_5x9", 1560, 720}, {"20x9", 1600, 720},
    {"4x3", 1024, 768},  {"3x2", 1080, 720},   {"800x600", 800, 600},
};

// One screen: the commands that lead to it from the previous one, and the name prefixes of the
// controls that make it up (what a window covers is not part of the window's screen).
struct ScreenCase {
  const char* name;
  const char* commands;
  std::vector<std::string> controls;
};

// Shared by the rows that look at the stage itself. "ads.open" is spelled out so that the button
// counts but the controls of the offers window, which also begin with "ads.", do not.
const std::vector<std::string> kStage = {"hud.", "build.", "price.", "speed", "pause", "toast", "tutorial.", "hint.",
                                         "panel.", "ads.open"};

// Commands in a row are separated by line breaks. The first row has none because a fresh start
// already shows the privacy terms. Later rows often begin by closing what an earlier one opened,
// such as "click settings.close" before the second menu page.
const ScreenCase kScreens[] = {
    {"privacy terms", "", {"privacy."}},
    {"menu", "click privacy.accept", {"menu."}},
    {"settings", "click settings.open", {"settings.", "audio.", "lang.", "privacy."}},
    {"menu, second page", "click settings.close\nclick menu.next", {"menu."}},
    {"loading screen", "click menu.prev\nclick menu.new.1\nwait 1", {"loading."}},
    {"first start", "wait 3", kStage},
    {"castle placement", "click tutorial.move\nuipress build.CASTLE\nmove -0.5 0.5", kStage},
    {"resource hint", "release -0.5 0.5\nwait 0.5", kStage},
    {"day with a mill's panel",
     "click tutorial.resources\nbuild LUMBER 4 0\ngive wood 5000\ngive crystal 5000\nwait 0.5\ntap 4 0\nwait 0.5",
     kStage},
    {"castle's panel", "tap -0.5 0.5\nwait 0.5", kStage},
    {"upgrade window", "build GREAT_HALL -4 -4\ntap -4.5 -3.5\nclick panel.upgrades\ngive essence 100\nclick upgrades.atkSpeed",
     {"upgrades."}},
    {"back from the upgrades", "click upgrades.close\nwait 0.2", kStage},
    {"advertisement offers", "click ads.open\nad loaded wood\nwait 0.5", {"ads."}},
    {"advertisement card", "click ads.wood\nwait 0.5", {"adcard."}},
    {"advertisement card, rewarded", "ad earned\nwait 0.5", {"adcard."}},
    {"back from the offers", "click adcard.close\nwait 0.2\nclick ads.close\nwait 0.2", kStage},
    {"token exchange", "give tokens 400\nclick tokens.open\nwait 0.2", {"tokens."}},
    {"token exchange, second page", "click tokens.next\nwait 0.2", {"tokens."}},
    {"pause menu", "click tokens.close\nkey escape\nframes 2", {"pause."}},
    {"pause menu, profile saved", "click pause.snapshot\nframes 2", {"pause."}},
    {"dusk warning", "key escape\nframes 2\nset time 165\nwait 1", kStage},
    {"night", "until night\nwait 4", kStage},
    {"game over", "hurt building 0 1000000\nwait 4", {"gameover."}},
};

// Named texts that draw nothing while they are empty.
bool DrawsNothing(const json& control) { return control["name"] == "toast" && control["text"] == ""; }

// Hidden controls and an empty toast are left out first, so they can neither overlap anything nor
// count as proof that the screen is shown.
bool OnScreen(const json& control, const std::vector<std::string>& prefixes) {
  if (!control["visible"].get<bool>() || DrawsNothing(control)) return false;
  const std::string name = control["name"];
  for (const std::string& prefix : prefixes) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// A rect is left, top, width and height. The shared area runs from the larger left edge to the
// smaller right edge, and likewise downwards; for rects that lie apart a difference is negative
// and the answer is false.
bool Overlap(const json& a, const json& b) {
  const auto& r = a["rect"];
  const auto& s = b["rect"];
  const double left = std::max(r[0].get<double>(), s[0].get<double>());
  const double right = std::min(r[0].get<double>() + r[2].get<double>(), s[0].get<double>() + s[2].get<double>());
  const double top = std::max(r[1].get<double>(), s[1].get<double>());
  const double bottom = std::min(r[1].get<double>() + r[3].get<double>(), s[1].get<double>() + s[3].get<double>());
  // Both directions must share more than 0.5, so neighbours that touch or meet through rounding
  // pass. A control ending at 100 and one starting at 99.6 do not overlap; one starting at 99
  // does, if they also share height.
  return right - left > 0.5 && bottom - top > 0.5;
}

std::string Describe(const json& control) { return control["name"].get<std::string>() + " " + control["rect"].dump(); }

void CheckScreen(const json& report, const ScreenCase& screen, const Shape& shape) {
  std::vector<json> shown;
  for (const json& control : report) {
    if (OnScreen(control, screen.controls)) shown.push_back(control);
  }
  // Without this check a mistyped prefix, or a command that failed to open the window, would pass
  // with nothing examined. It leaves this function alone, so the walk goes on to the next screen.
  ASSERT_FALSE(shown.empty()) << screen.name << ": no control of the screen is shown";
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto& r = shown[i]["rect"];
    // Half a unit is allowed at each edge: on a 1280 wide screen a right edge of 1280.4 passes and
    // 1280.6 fails.
    EXPECT_TRUE(r[0] >= -0.5 && r[1] >= -0.5 && r[0].get<double>() + r[2].get<double>() <= shape.width + 0.5 &&
                r[1].get<double>() + r[3].get<double>() <= shape.height + 0.5)
        << screen.name << ": off the screen: " << Describe(shown[i]);
    EXPECT_TRUE(shown[i]["fits"].get<bool>()) << screen.name << ": text does not fit: " << Describe(shown[i]) << " "
                                              << shown[i]["text"];
    // Starting after i compares each pair once and never a control with itself.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Overlap(shown[i], shown[j]))
          << screen.name << ": " << Describe(shown[i]) << " overlaps " << Describe(shown[j]);
    }
  }
}

class Layout : public ::testing::TestWithParam<std::tuple<Shape, std::string>> {};

TEST_P(Layout, EveryScreenIsClean) {
  const auto& [shape, language] = GetParam();
  const std::filesystem::path data = testing::ScratchFile("nightkeep-layout", "");
  // The walk counts on a first start, so data left by an earlier run is removed before the runtime
  // opens the folder.
  std::filesystem::remove_all(data);
  Log::SetQuiet(true);
  RuntimeOptions options;
  options.dataDir = data.string();
  options.headless = true;
  options.language = language;
  options.screenWidth = shape.width;
  options.screenHeight = shape.height;
  {
    // Lives in its own block, so the game is shut down before its data folder is deleted.
    GameRuntime runtime(options);
    runtime.Boot();
    std::ostringstream out;
    SimRunner runner(runtime.engine(), out);
    SimReports reports(runner);
    // The game's commands must be registered before the first script runs, as the rows are made of
    // them.
    AddGameCommands(runner, reports);
    for (const ScreenCase& screen : kScreens) {
      // The added line break ends the row's last command, so `ui` stands on its own line and
      // reports the state after it.
      std::istringstream commands(std::string(screen.commands) + "\nui\n");
      // Empties the output of the row before, so an old report can't be mistaken for this
      // screen's.
      out.str("");
      runner.Run(commands);
      std::istringstream printed(out.str());
      json report;
      for (std::string line; std::getline(printed, line);) {
        const json parsed = json::parse(line);
        // A failed command ends the whole walk, because the rows after it would start from the
        // wrong state.
        ASSERT_FALSE(parsed.contains("error")) << screen.name << ": " << line;
        // The last report wins. If none was printed, the report stays null and CheckScreen fails
        // for want of controls.
        if (parsed.contains("ui")) report = parsed["ui"];
      }
      CheckScreen(report, screen, shape);
    }
  }
  std::filesystem::remove_all(data);
}

// Seven shapes in two languages make 14 tests.
INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Values("en", "ru")),
                         [](const auto& info) {
                           // Gives names such as "16x9_en". Test names may hold just letters,
                           // digits and underscores, which is why the 19.5 shape is spelled
                           // "19_5x9".
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace nk
