/*
 * Checks which folder Application reports for game data and which web addresses it passes to the
 * desktop's opener. Application is asked through static calls, so each test first builds an Engine
 * or changes the environment, and the answer follows from that process-wide state. The folder
 * rules run as a table through one parameterized body. The address rules are checked twice: with a
 * headless engine for the yes-or-no decision, and with a fake xdg-open on PATH for what the opener
 * receives.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "support/ScopedEnvironment.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

using testing::ScopedEnvironment;

// One row of the precedence table. A null xdgDataHome and an empty one are separate cases, and
// both must fall through to home.
struct FolderCase {
  const char* name;
  const char* dataDir;  // what --data-dir gave, "" for none
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  ScopedEnvironment env_;
};

TEST_P(DataFolderTest, FollowsTheCommandLineThenXdgThenHome) {
  const FolderCase& c = GetParam();
  env_.Set("XDG_DATA_HOME", c.xdgDataHome);
  env_.Set("HOME", c.home);
  MemoryStore store;
  // Built after the variables are set, so the case's values hold whether they are read here or in
  // DataFolder.
  const Engine engine(store, HostSetup{c.dataDir});
  EXPECT_EQ(Application::DataFolder(), c.expected);
}

// A --data-dir folder is used as given, less its trailing slashes: "/srv/keep//" becomes
// "/srv/keep". The other two sources get a subfolder: "/xdg/" becomes "/xdg/nightkeep".
INSTANTIATE_TEST_SUITE_P(
    Precedence, DataFolderTest,
    ::testing::Values(FolderCase{"DataDirWins", "/srv/keep//", "/xdg", "/home/ann", "/srv/keep"},
                      FolderCase{"XdgBeforeHome", "", "/xdg/", "/home/ann", "/xdg/nightkeep"},
                      FolderCase{"RelativeXdgIsIgnored", "", "data", "/home/ann", "/home/ann/.local/share/nightkeep"},
                      FolderCase{"EmptyXdgIsIgnored", "", "", "/home/ann/", "/home/ann/.local/share/nightkeep"},
                      FolderCase{"HomeWithoutXdg", "", nullptr, "/home/ann", "/home/ann/.local/share/nightkeep"}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenUrlTest : public ::testing::Test {
 protected:
  ScopedEnvironment env_;
};

TEST_F(OpenUrlTest, OnlyWebAddressesWithAHostAreHandedOn) {
  MemoryStore store;
  const Engine headless(store, HostSetup{"", true});
  for (const char* refused :
       {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "--help", "http://", "https:///path",
        "http://exa mple.com", "https://example.com/\nx", "httpx://example.com", "mailto:a@example.com"}) {
    EXPECT_FALSE(Application::OpenURL(refused)) << refused;
  }
  // The second address shows that the scheme is matched without regard to case.
  for (const char* accepted : {"https://example.com", "HTTP://Example.com/page?q=1&r=2#top"}) {
    EXPECT_TRUE(Application::OpenURL(accepted)) << accepted;
  }
}

TEST_F(OpenUrlTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path bin = fs::temp_directory_path() / ("nk-opener-" + std::to_string(getpid()));
  fs::create_directories(bin);
  const fs::path seen = bin / "seen.txt";
  const fs::path injected = bin / "injected";
  {
    std::ofstream script(bin / "xdg-open");
    // The script writes its argument count and first argument to a temporary name, then renames
    // it, so the polling loop never meets a half-written file. /bin/mv is spelled out because PATH
    // will hold only this folder.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".tmp' && /bin/mv '" << seen.string()
           << ".tmp' '" << seen.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  env_.Set("PATH", bin.c_str());

  // A shell would split this at ";" and run touch, creating the injected file; ${IFS} stands in
  // for the space the address may not contain.
  const std::string url = "https://example.com/a;touch${IFS}" + injected.string() + "?q='1'&r=$(id)|x";
  ASSERT_TRUE(Application::OpenURL(url));
  // The opener runs as its own process, so wait for its file: at most 500 × 10 ms, about 5
  // seconds.
  for (int i = 0; i < 500 && !fs::exists(seen); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(seen);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  EXPECT_FALSE(fs::exists(injected));
  fs::remove_all(bin);
}

}  // namespace
}  // namespace nk
