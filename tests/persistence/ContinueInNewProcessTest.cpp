// A run saved at daybreak continues in a new process: two runs of the real `nightkeep sim` on one
// data folder, the second continuing the stage from the start screen.
#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every JSON line a sim session printed.
std::vector<json> Session(const fs::path& data, const char* script) {
  const fs::path file = fs::path(NK_TEST_ASSETS).parent_path() / "tests" / "persistence" / "sessions" / script;
  const std::string command = std::string("\"") + NK_BINARY + "\" sim --data-dir \"" + data.string() + "\" --script \"" +
                              file.string() + "\" 2>/dev/null";
  std::vector<json> lines;
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) return lines;
  char buffer[1 << 16];
  std::string text;
  while (size_t n = fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
  EXPECT_EQ(pclose(out), 0) << script;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(json::parse(text.substr(start, end - start)));
    EXPECT_FALSE(lines.back().contains("error")) << script << ": " << lines.back().dump();
  }
  return lines;
}

json Latest(const std::vector<json>& lines, const char* key) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->contains(key)) return (*it)[key];
  }
  return json();
}

TEST(ContinueInNewProcess, TheSavedRunComesBack) {
  const fs::path data = nk::testing::ScratchFile("nightkeep-continue", "");
  fs::remove_all(data);
  const std::vector<json> first = Session(data, "save_plains.nks");
  const json saved = Latest(first, "prefs");
  const json before = Latest(first, "state");
  ASSERT_EQ(saved.value("HAS_SAVE", 0), 1) << saved.dump();
  ASSERT_EQ(before["buildings"].size(), 4u);

  const std::vector<json> second = Session(data, "continue_plains.nks");
  const json after = Latest(second, "state");
  ASSERT_EQ(after["scene"], 1);
  // The same buildings at their level, health, position and tiles.
  ASSERT_EQ(after["buildings"].size(), 4u) << after["buildings"].dump();
  for (size_t i = 0; i < 4; ++i) {
    for (const char* field : {"type", "level", "health", "x", "y", "tiles"}) {
      EXPECT_EQ(after["buildings"][i][field], before["buildings"][i][field]) << i << " " << field;
    }
  }
  EXPECT_LT(before["buildings"][2]["health"].get<float>(), before["buildings"][2]["maxHealth"].get<float>());
  // The amounts as saved, not less the re-placement's charges; prices raised once per building.
  EXPECT_EQ(after["wood"], saved["WOODS"]);
  EXPECT_EQ(after["crystal"], saved["CRYSTALS"]);
  EXPECT_EQ(after["essence"], saved["ESSENCES"]);
  EXPECT_EQ(after["prices"], before["prices"]);
  EXPECT_EQ(after["day"], 2);
  EXPECT_EQ(after["hero"]["x"], saved["PLAYER_POSX"]);
  EXPECT_EQ(after["hero"]["y"], saved["PLAYER_POSY"]);
  EXPECT_EQ(after["stats"]["zombiesKilled"], 10);
  EXPECT_EQ(after["upgrades"], before["upgrades"]);
  EXPECT_EQ(after["upgrades"]["atkSpeed"]["level"], 1);
  EXPECT_EQ(after["upgrades"]["slow"]["level"], 1);
  EXPECT_EQ(after["upgrades"]["slow"]["bonus"], 3);
  bool dayShown = false;
  for (const json& control : Latest(second, "ui")) dayShown |= control["name"] == "hud.day" && control["text"] == "Day 2";
  EXPECT_TRUE(dayShown);
  fs::remove_all(data);
}

}  // namespace
}  // namespace nk
