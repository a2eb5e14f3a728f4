/*
 * Exercises text lookup, language switching and change notifications against small tables written
 * to a scratch folder, then compares the shipped English and Russian tables key by key. The
 * service is static, so the fixture loads its own tables and selects English before a test body
 * runs. Notifications are delivered by engine frames, which is why the subscriber tests also
 * create an engine. The table check at the end reads the JSON directly, without going through the
 * service.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../engine/EngineFixture.h"
#include "platform/Localization.h"

namespace nk {
namespace {

namespace fs = std::filesystem;
using testing::EngineFixture;

// A file that is absent or malformed makes parse throw, which fails the calling test.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before a following LoadFrom reads it. Existing content is replaced.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Tables of its own in a scratch folder; the next engine starts the service afresh.
class LocalizationTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("nk-locale-" + std::to_string(::getpid()));

  void SetUp() override {
    fs::create_directories(dir);
    WriteText(dir / "en.json", R"({"Day ": "Day ", "Not Enough Woods": "Not Enough Woods"})");
    // "Bad" holds a number instead of a text, and the last key is a pattern whose {n} stands for a
    // number. Neither is in the English table.
    WriteText(dir / "ru.json",
              R"({"Day ": "День ", "Not Enough Woods": "Не хватает дерева", "Bad": 5, "Day {n} completed": "День {n} пройден"})");
    Localization::LoadFrom(dir.string());
    Localization::SetLanguage(Localization::kEnglish);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(LocalizationTest, TranslatesByTheEnglishTextAndFallsBackToItWithOneWarningPerText) {
  EXPECT_EQ(Localization::Translate("Day "), "Day ");
  Localization::SetLanguage(Localization::kRussian);
  EXPECT_EQ(Localization::language(), Localization::kRussian);
  EXPECT_EQ(Localization::Translate("Not Enough Woods"), "Не хватает дерева");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Localization::Translate("Not Enough Crystals"), "Not Enough Crystals");
  EXPECT_EQ(Localization::Translate("Not Enough Crystals"), "Not Enough Crystals");
  EXPECT_EQ(Localization::Translate("Bad"), "Bad");  // not a text in the table
  const std::string log = ::testing::internal::GetCapturedStderr();
  // Three lookups failed, but for two texts: "Not Enough Crystals" twice and "Bad" once. One line
  // per text gives 2.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
}

TEST_F(LocalizationTest, ATextWithANumberIsTranslatedByItsPattern) {
  Localization::SetLanguage(Localization::kRussian);
  // The 12 matches {n} in the key "Day {n} completed" and is carried over into the Russian
  // pattern.
  EXPECT_EQ(Localization::Translate("Day 12 completed"), "День 12 пройден");
  EXPECT_EQ(Localization::Translate("Day 7 completed"), "День 7 пройден");
  EXPECT_EQ(Localization::Translate("Night 7 begins"), "Night 7 begins");  // no such pattern: English
}

TEST_F(LocalizationTest, AMissingOrBrokenTableLeavesEveryTextInEnglish) {
  // Overwrites the good table from SetUp; LoadFrom has to be called again for the change on disk
  // to count.
  WriteText(dir / "ru.json", "{ not json");
  Localization::LoadFrom(dir.string());
  Localization::SetLanguage(Localization::kRussian);
  EXPECT_EQ(Localization::Translate("Day "), "Day ");
  fs::remove(dir / "ru.json");
  Localization::LoadFrom(dir.string());
  EXPECT_EQ(Localization::Translate("Day "), "Day ");
}

TEST_F(LocalizationTest, OnlyKnownLanguagesApplyAndCodesMapBothWays) {
  // A value that isn't a known language leaves the current one in place, here the English chosen
  // in SetUp.
  for (const int ignored : {Localization::kNoLanguage, 0, 11, -1}) {
    Localization::SetLanguage(ignored);
    EXPECT_EQ(Localization::language(), Localization::kEnglish) << ignored;
  }
  EXPECT_EQ(Localization::LanguageFromCode("ru"), Localization::kRussian);
  EXPECT_EQ(Localization::LanguageFromCode("en"), Localization::kEnglish);
  EXPECT_EQ(Localization::LanguageFromCode("de"), std::nullopt);
  EXPECT_EQ(Localization::CodeOf(Localization::kRussian), "ru");
}

TEST_F(LocalizationTest, SubscribersHearEachRealChangeOnTheNextFrameAndNeverForNoChange) {
  // Creating the engine resets the service to the shipped folder and English, so the scratch
  // tables no longer apply. These checks depend on language ids, not on texts.
  EngineFixture f;
  std::vector<int> heard;
  const int token = Localization::Subscribe([&] { heard.push_back(Localization::language()); });
  Localization::SetLanguage(Localization::kEnglish);       // already English
  Localization::SetLanguage(Localization::kNoLanguage);    // never applied
  f.Frames(2);
  EXPECT_TRUE(heard.empty());
  Localization::SetLanguage(Localization::kRussian);
  EXPECT_TRUE(heard.empty());  // not inside the caller's call
  f.Frames(1);
  // The callback reads the language when it is called, one frame after the change, and already
  // sees the new one.
  EXPECT_EQ(heard, std::vector<int>{Localization::kRussian});
  Localization::SetLanguage(Localization::kRussian);
  f.Frames(2);
  EXPECT_EQ(heard.size(), 1u);
  // The callback captures a local vector by reference, so it must be gone before the test returns.
  // The real change that follows shows that it is no longer called.
  Localization::Unsubscribe(token);
  Localization::SetLanguage(Localization::kEnglish);
  f.Frames(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocalizationTest, ASubscriberRemovedDuringANotificationIsNotCalled) {
  EngineFixture f;
  int laterCalls = 0;
  // Declared ahead of both subscriptions because the first callback needs the second one's token,
  // which exists only after that callback has been registered. The reference picks up the value
  // assigned later.
  int later = 0;
  const int first = Localization::Subscribe([&] { Localization::Unsubscribe(later); });
  later = Localization::Subscribe([&] { ++laterCalls; });
  Localization::SetLanguage(Localization::kRussian);
  // The first subscriber runs before the second and removes it while the notification is under
  // way; a list copied beforehand and called blindly would still reach it.
  f.Frames(1);
  EXPECT_EQ(laterCalls, 0);
  Localization::Unsubscribe(first);
}

// The shipped tables: every English text has its Russian one, and nothing is left empty.
TEST(LocaleTablesTest, RussianTranslatesEveryEnglishText) {
  const fs::path locale = fs::path(NK_TEST_ASSETS) / "locale";
  const nlohmann::json en = ReadJson(locale / "en.json");
  const nlohmann::json ru = ReadJson(locale / "ru.json");
  ASSERT_TRUE(en.is_object() && ru.is_object());
  for (const auto& [english, text] : en.items()) {
    EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << "en: " << english;
    // Must be an ASSERT: ru is const, and indexing a const JSON object with an absent key is
    // undefined behaviour, so the next line may run only once the key is known to exist.
    ASSERT_TRUE(ru.contains(english)) << "ru lacks: " << english;
    EXPECT_TRUE(ru[english].is_string() && !ru[english].get<std::string>().empty()) << "ru: " << english;
  }
  // Together with the loop above, this makes the two key sets equal, so a leftover Russian entry
  // fails as well.
  for (const auto& [english, text] : ru.items()) EXPECT_TRUE(en.contains(english)) << "en lacks: " << english;
}

}  // namespace
}  // namespace nk
