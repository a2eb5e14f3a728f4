#pragma once
// Everything a run of the game needs before its first frame, shared by the window, sim and bot
// modes: the data folder, the log, the key-value store, the seeded generator, the language and
// the engine with the game's scenes registered.
#include <cstdint>
#include <memory>
#include <string>

namespace nk {

class Engine;
class KeyValueStore;
class TextMeasure;

struct RuntimeOptions {
  std::string dataDir;  // empty: the platform's default folder
  uint64_t seed = 1;
  std::string language;  // "en", "ru" or empty for the stored choice
  bool headless = false;
  // The screen in pixels: the window's size, or the pretended screen of a headless run.
  int screenWidth = 1280;
  int screenHeight = 720;

  // The folder dataDir names, or the platform's default.
  std::string DataFolder() const;
};

class GameRuntime {
 public:
  explicit GameRuntime(const RuntimeOptions& options);
  // Opens the log in the data folder; the window calls it before it opens, so what goes wrong
  // while the window and its fonts are made reaches the log file too.
  static void OpenLog(const RuntimeOptions& options);
  GameRuntime(const GameRuntime&) = delete;
  GameRuntime& operator=(const GameRuntime&) = delete;
  ~GameRuntime();

  Engine& engine() { return *engine_; }
  // Loads scene 0, as the game does when it opens.
  void Boot();

 private:
  std::unique_ptr<TextMeasure> textMeasure_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace nk
