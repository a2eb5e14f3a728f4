// The game reads its string tables from the same assets folder as its stages, so a build started
// from anywhere (or pointed at other assets) shows the texts that ship beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameRuntime.h"
#include "platform/Localization.h"
#include "support/ScopedEnvironment.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

TEST(AssetsFolder, StringTablesComeFromTheAssetsTheGameRunsWith) {
  const fs::path assets = nk::testing::ScratchFile("nightkeep-other-assets", "");
  fs::create_directories(assets / "locale");
  std::ofstream(assets / "locale" / "ru.json") << R"({"Day ": "Сутки "})";
  {
    nk::testing::ScopedEnvironment env;
    env.Set("NIGHTKEEP_ASSETS", assets.string().c_str());
    GameRuntime runtime({(assets / "data").string(), 1, "ru", true});
    EXPECT_EQ(Localization::Translate("Day "), "Сутки ");
  }
  fs::remove_all(assets);
}

}  // namespace
}  // namespace nk
