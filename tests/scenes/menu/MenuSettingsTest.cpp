// The menu's data file: the studio's two addresses and the tips, refused with the file and the
// field named when they are wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/MenuSettings.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

TEST(MenuSettings, TheShippedFileLoads) {
  const MenuSettings::Loaded loaded = MenuSettings::Load(std::string(NK_TEST_ASSETS) + "/templates/menu.json");
  ASSERT_TRUE(loaded.settings) << loaded.error;
  EXPECT_TRUE(loaded.settings->socialPage.starts_with("https://"));
  EXPECT_TRUE(loaded.settings->webSite.starts_with("https://"));
  EXPECT_GE(loaded.settings->tips.size(), 5u);
}

struct BadFile {
  const char* name;
  const char* json;
  const char* field;  // what the error must name
};

class MenuSettingsRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(MenuSettingsRefuses, NamingTheFileAndTheField) {
  const std::filesystem::path path = testing::ScratchFile("menu", ".json");
  std::ofstream(path) << GetParam().json;
  const MenuSettings::Loaded loaded = MenuSettings::Load(path.string());
  std::filesystem::remove(path);
  EXPECT_FALSE(loaded.settings);
  EXPECT_NE(loaded.error.find(path.string()), std::string::npos) << loaded.error;
  EXPECT_NE(loaded.error.find(GetParam().field), std::string::npos) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, MenuSettingsRefuses,
    ::testing::Values(
        BadFile{"NoSocialPage", R"j({"version": 1, "webSite": "https://a.example", "tips": ["t"]})j", "socialPage"},
        // Only web addresses go to the browser: a file or script address is refused at load.
        BadFile{"FileAddress", R"j({"version": 1, "socialPage": "file:///etc/passwd", "webSite": "https://a.example",
                "tips": ["t"]})j", "socialPage"},
        BadFile{"ScriptAddress", R"j({"version": 1, "socialPage": "https://a.example", "webSite": "javascript:alert(1)",
                "tips": ["t"]})j", "webSite"},
        BadFile{"NoTips", R"j({"version": 1, "socialPage": "https://a.example", "webSite": "https://b.example",
                "tips": []})j", "tips"},
        BadFile{"TipNotText", R"j({"version": 1, "socialPage": "https://a.example", "webSite": "https://b.example",
                "tips": ["t", 7]})j", "tips"},
        BadFile{"LaterVersion", R"j({"version": 2, "socialPage": "https://a.example", "webSite": "https://b.example",
                "tips": ["t"]})j", "version"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nk
