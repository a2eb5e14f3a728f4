#pragma once
// A file name in the temporary folder that belongs to the running test case alone: ctest runs the
// cases of a program side by side, and several checkouts may run their suites at once, so the
// name carries the case and the process. Every name handed out is removed, with whatever was
// made under it, when the case passes (TestMain); a failed case's files stay for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace nk::testing {

// The names the running case was handed, for TestMain to sweep at its end.
inline std::vector<std::filesystem::path>& ScratchHandedOut() {
  static std::vector<std::filesystem::path> names;
  return names;
}

inline std::filesystem::path ScratchFile(const std::string& stem, const std::string& extension) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / (stem + "_" + name + "_" + std::to_string(::getpid()) + extension);
  ScratchHandedOut().push_back(path);
  return path;
}

// A folder of the running case's own, made empty.
inline std::filesystem::path ScratchFolder(const std::string& stem) {
  const std::filesystem::path folder = ScratchFile(stem, "");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace nk::testing
