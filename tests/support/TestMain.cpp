// The main of every test program. A test must never touch the player's own data folder, so the
// platform's default folder (where an engine made without a folder of its own keeps the cloud
// stand-in's saves, the push inbox and the profile snapshot) is a scratch folder of this process,
// removed when the cases are done. A case that needs a folder of its own hands one to its engine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path dataHome =
      std::filesystem::temp_directory_path() / ("nightkeep-data-home-" + std::to_string(::getpid()));
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const int failed = RUN_ALL_TESTS();
  std::filesystem::remove_all(dataHome);
  return failed;
}
