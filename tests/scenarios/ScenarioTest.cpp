// Plays every tests/scenarios/*.nks script through the sim runner, exactly as `nightkeep sim`
// would, and checks the `#! expect PATH OP VALUE` lines in it against the latest output that
// has PATH's first word (state, ui, prefs, map, until; `line` for error lines). Paths use `.field`, `[N]` for an
// array index and `[name]` for the element whose "name" is name: `ui[hud.wood].text`.
// An error line fails the scenario unless the script says `#! errors-expected`. `#! given KEY N`
// stores the whole number N under KEY before the game starts (a stage a player has opened).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> ScenarioFiles() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(NK_TEST_ASSETS).parent_path() / "tests" / "scenarios")) {
    if (entry.path().extension() == ".nks") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Follows a path such as `state.buildings[0].type` through a JSON value; null when absent.
json Follow(const json& root, const std::string& path) {
  const json* at = &root;
  size_t i = 0;
  while (i < path.size() && at != nullptr) {
    if (path[i] == '.') ++i;
    if (path[i] == '[') {
      const size_t close = path.find(']', i);
      const std::string key = path.substr(i + 1, close - i - 1);
      i = close + 1;
      const json* next = nullptr;
      if (at->is_array()) {
        if (!key.empty() && std::all_of(key.begin(), key.end(), ::isdigit)) {
          const size_t n = std::stoul(key);
          if (n < at->size()) next = &(*at)[n];
        } else {
          for (const json& e : *at) {
            if (e.is_object() && e.value("name", "") == key) next = &e;
          }
        }
      }
      at = next;
      continue;
    }
    const size_t end = path.find_first_of(".[", i);
    const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end == std::string::npos ? path.size() : end;
    at = at->is_object() && at->contains(key) ? &(*at)[key] : nullptr;
  }
  return at != nullptr ? *at : json();
}

bool Compare(const json& actual, const std::string& op, const json& expected) {
  if (op == "==") return actual.is_number() && expected.is_number()
                             ? std::abs(actual.get<double>() - expected.get<double>()) < 1e-4
                             : actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "contains") {
    if (actual.is_string() && expected.is_string())
      return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    return actual.is_array() && std::find(actual.begin(), actual.end(), expected) != actual.end();
  }
  if (!actual.is_number() || !expected.is_number()) return false;
  const double a = actual.get<double>();
  const double e = expected.get<double>();
  if (op == "<") return a < e;
  if (op == "<=") return a <= e;
  if (op == ">") return a > e;
  if (op == ">=") return a >= e;
  return false;
}

// The `#! given KEY N` lines of a script, written into the store before the menu starts.
void StoreGivens(const std::string& path, KeyValueStore& store) {
  std::ifstream script(path);
  for (std::string text; std::getline(script, text);) {
    if (!text.starts_with("#! given ")) continue;
    std::istringstream words(text.substr(9));
    std::string key;
    int value = 0;
    ASSERT_TRUE(words >> key >> value) << path << ": bad line " << text;
    store.SetInt(key, value);
  }
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, Plays) {
  const fs::path data = fs::temp_directory_path() / ("nightkeep-scenario-" + fs::path(GetParam()).stem().string() + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Log::SetQuiet(true);
  RuntimeOptions options;
  options.dataDir = data.string();
  options.headless = true;
  GameRuntime runtime(options);
  StoreGivens(GetParam(), runtime.engine().store());
  runtime.Boot();
  std::ostringstream out;
  SimRunner runner(runtime.engine(), out);
  SimReports reports(runner);
  AddGameCommands(runner, reports);

  std::ifstream script(GetParam());
  std::vector<json> printed;
  bool errorsExpected = false;
  size_t consumed = 0;
  std::string text;
  int line = 0;
  while (std::getline(script, text)) {
    ++line;
    if (text.starts_with("#! errors-expected")) errorsExpected = true;
    if (text.starts_with("#! expect ")) {
      std::istringstream words(text.substr(10));
      std::string path, op, value;
      words >> path >> op;
      std::getline(words >> std::ws, value);
      const std::string rootKey = path.substr(0, path.find_first_of(".["));
      const json* source = nullptr;
      for (auto it = printed.rbegin(); it != printed.rend() && source == nullptr; ++it) {
        if (it->contains(rootKey)) source = &*it;
      }
      ASSERT_NE(source, nullptr) << GetParam() << ":" << line << " nothing printed has " << rootKey;
      const json actual = Follow(*source, path);
      const json expected = json::parse(value, nullptr, false);
      ASSERT_FALSE(expected.is_discarded()) << GetParam() << ":" << line << " bad value " << value;
      EXPECT_TRUE(Compare(actual, op, expected))
          << GetParam() << ":" << line << " " << path << " is " << actual.dump() << ", expected " << op << " " << value;
      continue;
    }
    const bool goOn = runner.Execute(text, line);
    const std::string all = out.str();
    std::istringstream fresh(all.substr(consumed));
    consumed = all.size();
    for (std::string printedLine; std::getline(fresh, printedLine);) {
      json parsed = json::parse(printedLine, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << "not JSON: " << printedLine;
      if (parsed.contains("error") && !errorsExpected) ADD_FAILURE() << GetParam() << ":" << line << " " << printedLine;
      printed.push_back(std::move(parsed));
    }
    if (!goOn) break;
  }
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(ScenarioFiles()),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

}  // namespace
}  // namespace nk
