// The main of every test program. A test must never touch the player's own data folder, so the
// platform's default folder (where an engine made without a folder of its own keeps the cloud
// stand-in's saves, the push inbox and the profile snapshot) is a scratch folder of this process,
// removed when the cases are done. A case that needs a folder of its own hands one to its engine;
// what a case made through ScratchFile goes when it passes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "support/ScratchFile.h"

namespace {

class ScratchSweeper : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& info) override {
    auto& names = nk::testing::ScratchHandedOut();
    if (!info.result()->Failed()) {
      std::error_code ignored;
      for (const auto& name : names) std::filesystem::remove_all(name, ignored);
    }
    names.clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchSweeper);
  const std::filesystem::path dataHome =
      std::filesystem::temp_directory_path() / ("nightkeep-data-home-" + std::to_string(::getpid()));
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const int failed = RUN_ALL_TESTS();
  std::filesystem::remove_all(dataHome);
  return failed;
}
