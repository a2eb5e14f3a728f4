#pragma once
// The application-wide platform services: frame rate and screen sleep requests, quitting,
// opening a web address in the system browser, and the data folder. The requests (frame rate,
// sleep, quit) go back to their defaults with every new engine; the data folder and headless mode
// are the host's, handed to the engine it makes (HostSetup), and last as long as that engine.
#include <string>

namespace nk {

class Application {
 public:
  static constexpr int kDefaultFrameRate = 60;
  // Sleep timeouts: keep the screen on while the game runs, or leave it to the device's setting.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // Frames per second the backend aims for; 0 or less means the display's own rate.
  static void SetTargetFrameRate(int framesPerSecond);
  static int targetFrameRate();
  // Seconds without input before the screen may dim, or one of the constants above.
  static void SetSleepTimeout(int seconds);
  static int sleepTimeout();

  // Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool quitRequested();

  // Opens an http or https address in the system browser without waiting for it. Anything else is
  // refused and logged. Answers whether the address was handed on.
  static bool OpenURL(const std::string& url);
  // Headless runs (tests, sim, bot) log the addresses they would open instead of opening them.
  // The current engine's setting; false without an engine.
  static bool headless();

  // The folder for the store, the log and the saves: the current engine's, else the default.
  static std::string DataFolder();
  // The folder a setting names: the setting without a trailing separator, or DefaultDataFolder()
  // when it is empty. The host opens the log and the store there before the engine exists.
  static std::string DataFolderFor(const std::string& setting);
  // $XDG_DATA_HOME/nightkeep, else ~/.local/share/nightkeep.
  static std::string DefaultDataFolder();
};

}  // namespace nk
