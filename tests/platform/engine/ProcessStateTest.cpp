#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/MemoryStore.h"
#include "platform/Screen.h"

namespace nk {
namespace {

// A test after another, or a bot's next run, gets an engine on the default screen, in English and
// with nothing asked of the platform; what the host set up before making it (the data folder, a
// headless run) is kept, since the store was opened there first.
TEST(ProcessState, EveryNewEngineStartsThePlatformAfreshAndKeepsTheHostsSetup) {
  const std::string shippedTables = Localization::folder();
  Application::SetDataFolder("/tmp/nightkeep-host");
  Application::SetHeadless(true);
  Screen::SetSize(800, 600);
  Screen::SetDpiScale(2.0f);
  Localization::LoadFrom("/tmp/elsewhere");
  Localization::SetLanguage(Localization::kRussian);
  Application::SetTargetFrameRate(30);
  Application::SetSleepTimeout(Application::kNeverSleep);
  Application::Quit();

  MemoryStore store;
  Engine engine(store);

  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  EXPECT_EQ(Screen::dpiScale(), 1.0f);
  EXPECT_EQ(Localization::language(), Localization::kEnglish);
  EXPECT_EQ(Localization::folder(), shippedTables);
  EXPECT_EQ(Application::targetFrameRate(), Application::kDefaultFrameRate);
  EXPECT_EQ(Application::sleepTimeout(), Application::kSystemSetting);
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_EQ(Application::DataFolder(), "/tmp/nightkeep-host");
  EXPECT_TRUE(Application::headless());
  // The host's setup is the test's own to undo.
  Application::SetDataFolder("");
  Application::SetHeadless(false);
}

}  // namespace
}  // namespace nk
