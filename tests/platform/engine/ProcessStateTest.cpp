#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/MemoryStore.h"
#include "platform/Screen.h"

namespace nk {
namespace {

// A test after another, or a bot's next run, gets an engine on the default screen, in English and
// with nothing asked of the platform.
TEST(ProcessState, EveryNewEngineStartsThePlatformAfresh) {
  const std::string shippedTables = Localization::folder();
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
}

// What the host handed an engine (the data folder, a headless run) is the current engine's: a
// fresh world made inside it has its own, and once that goes the outer engine's is back; with no
// engine left, the defaults.
TEST(ProcessState, TheHostsSetupLastsAsLongAsItsEngine) {
  const std::string fallback = Application::DefaultDataFolder();
  MemoryStore store;
  {
    const Engine outer(store, HostSetup{"/tmp/nightkeep-host/", true});
    EXPECT_EQ(Application::DataFolder(), "/tmp/nightkeep-host");
    EXPECT_TRUE(Application::headless());
    {
      const Engine inner(store);
      EXPECT_EQ(Application::DataFolder(), fallback);
      EXPECT_FALSE(Application::headless());
    }
    EXPECT_EQ(Application::DataFolder(), "/tmp/nightkeep-host");
    EXPECT_TRUE(Application::headless());
  }
  EXPECT_EQ(Application::DataFolder(), fallback);
  EXPECT_FALSE(Application::headless());
}

}  // namespace
}  // namespace nk
