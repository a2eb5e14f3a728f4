// The cloud copy through the local stand-in: sign-in, saving and loading the one line of text,
// what a signed-out player or a running request gets, and the busy state an open that fails
// leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "persistence/PlayCloudDataManager.h"
#include "persistence/StageSave.h"
#include "platform/Engine.h"
#include "platform/LocalCloudSaves.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

class CloudTest : public ::testing::Test {
 protected:
  CloudTest() : folder_(testing::ScratchFolder("nightkeep-cloud")), engine_(store_, HostSetup{folder_.string()}) {
    engine_.RegisterScene(0, [](Scene& s) { s.CreateObject("PlayGameCloudData").AddComponent<PlayCloudDataManager>(); });
    engine_.LoadScene(0);
    Frames(2);  // created, then signed in by the activation
  }
  ~CloudTest() override {
    fs::remove_all(folder_);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(1.0f / 60.0f);
  }
  PlayCloudDataManager& bridge() { return *PlayCloudDataManager::instance; }
  LocalCloudSaves& cloud() { return LocalCloudSaves::instance(); }
  fs::path SavedGame() const { return fs::path(LocalCloudSaves::Folder()) / PlayCloudDataManager::m_saveFileName; }
  std::optional<std::string> Saved() const {
    if (!fs::exists(SavedGame())) return std::nullopt;
    std::ifstream in(SavedGame(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Starts a load; `answers` collects what reaches the caller.
  void Load() {
    bridge().LoadFromCloud([this](const std::optional<std::string>& text) { answers.push_back(text); });
  }

  std::vector<std::optional<std::string>> answers;

 private:
  fs::path folder_;
  MemoryStore store_;
  Engine engine_;
};

TEST_F(CloudTest, SavedTextComesBackToTheLoadAndReadsAsItsCount) {
  ASSERT_TRUE(bridge().isAuthenticated());
  bridge().SaveToCloud("Tokens 7");
  EXPECT_TRUE(bridge().isProcessing);
  Frames(3);
  EXPECT_FALSE(bridge().isProcessing);
  EXPECT_EQ(Saved(), "Tokens 7");

  ASSERT_TRUE(cloud().Put(PlayCloudDataManager::m_saveFileName, "Tokens 25"));
  Load();
  Frames(4);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(*answers[0], "Tokens 25");
  EXPECT_EQ(StageSave::GetNumber(*answers[0]), 25);
  EXPECT_FALSE(bridge().isProcessing);
}

TEST_F(CloudTest, TwoSavesBeforeTheFirstAnswersBothWriteTheLaterText) {
  bridge().SaveToCloud("Tokens 1");
  bridge().SaveToCloud("Tokens 2");
  Frames(3);
  EXPECT_EQ(Saved(), "Tokens 2");
}

TEST_F(CloudTest, AnEmptyCloudAnswersWithNothing) {
  Load();
  Frames(4);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].has_value());  // the reader then keeps the stored count
}

TEST_F(CloudTest, SignedOutASaveOrALoadOnlyAsksForASignIn) {
  cloud().SetSignInAllowed(false);
  bridge().SaveToCloud("Tokens 3");
  Load();
  Frames(4);
  EXPECT_FALSE(Saved().has_value());
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(bridge().isAuthenticated());

  cloud().SetSignInAllowed(true);
  bridge().SaveToCloud("Tokens 4");  // asks again, and the sign-in goes through this time
  Frames(1);
  EXPECT_TRUE(bridge().isAuthenticated());
  EXPECT_FALSE(Saved().has_value());  // that text was dropped
}

TEST_F(CloudTest, ALoadWhileASaveRunsOnlyAsksForASignIn) {
  bridge().SaveToCloud("Tokens 5");
  Load();
  Frames(4);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Saved(), "Tokens 5");
}

TEST_F(CloudTest, ASavedGameThatCannotBeOpenedLeavesTheBridgeBusy) {
  fs::create_directories(SavedGame());  // a folder where the saved game's file should be
  Load();
  Frames(10);
  EXPECT_TRUE(bridge().isProcessing);
  EXPECT_TRUE(answers.empty());
  fs::remove_all(SavedGame());
  Load();  // refused: only a sign-in is asked for
  Frames(10);
  EXPECT_TRUE(bridge().isProcessing);
  EXPECT_TRUE(answers.empty());
}

TEST_F(CloudTest, SavedGameNamesAreFileNamesOnly) {
  for (const char* name : {"../escape", "/abs", ".hidden", "a/b", ""}) {
    EXPECT_FALSE(cloud().Put(name, "x")) << name;
  }
  EXPECT_FALSE(fs::exists(fs::path(LocalCloudSaves::Folder()).parent_path().parent_path() / "escape"));
}

}  // namespace
}  // namespace nk
