#include "app/PlayMode.h"

#include <SDL.h>

#include <cstdlib>

#include <fstream>
#include <future>
#include <iostream>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "app/WindowGame.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"

namespace nk {

namespace {

// Draws each frame and shows it at once, as the window's own loop does: the renderer keeps the
// commands of a frame that is never shown, so a long script would otherwise grow without end.
class ShownFrames final : public Renderer {
 public:
  ShownFrames(Renderer& drawing, SDL_Renderer* window) : drawing_(&drawing), window_(window) {}
  void Draw(Scene& scene) override {
    drawing_->Draw(scene);
    SDL_RenderPresent(window_);
  }

 private:
  Renderer* drawing_;
  SDL_Renderer* window_;
};

// Plays `path` through the sim commands with the window drawing and showing every frame.
bool PlayScript(Engine& engine, Renderer& renderer, const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "nightkeep: cannot read script " << path << '\n';
    return false;
  }
  engine.SetRenderer(&renderer);
  SimRunner runner(engine, std::cout);
  SimReports reports(runner);
  AddGameCommands(runner, reports);
  runner.Run(in);
  engine.SetRenderer(nullptr);
  return true;
}

// SDL falls back to drawing off-screen when it finds no display; a window nobody can see would
// then run until killed. Off-screen drawing is right only when asked for, or for a screenshot.
std::string NoDisplay(const PlayOptions& play) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool wanted = asked != nullptr && std::string(asked) == "offscreen";
  if (!sdl::SdlSession::offscreen() || wanted || !play.screenshot.empty()) return "";
  return "no display found: the window cannot be shown. Start the game from a desktop session (DISPLAY or "
         "WAYLAND_DISPLAY set), or run it headless with `nightkeep sim`";
}

}  // namespace

int RunPlay(RuntimeOptions options, const PlayOptions& play) {
  options.headless = false;
  GameRuntime::OpenLog(options);
  sdl::WindowOptions window;
  window.width = options.screenWidth;
  window.height = options.screenHeight;
  WindowGame game(window);
  if (!game.ok()) {
    Log::Error("{}", game.error());
    return 1;
  }
  if (const std::string missing = NoDisplay(play); !missing.empty()) {
    Log::Error("{}", missing);
    return 1;
  }
  game.ShowLoading(0.0f);
  // The sounds are synthesised on a helper thread while this one draws the sprites: both are pure
  // computations, and the engine's single-threaded frames start only once both are done.
  std::future<art::SoundBank> sounds = std::async(std::launch::async, [] { return art::SoundBank(); });
  if (!game.MakeSprites()) {
    Log::Error("{}", game.error());
    return 1;
  }
  game.ShowLoading(0.5f);
  game.UseSounds(sounds.get());
  game.ShowLoading(1.0f);
  game.Boot(options);
  ShownFrames shown(game.renderer(), game.window().renderer());
  if (!play.script.empty() && !PlayScript(game.engine(), shown, play.script)) return 2;
  sdl::LoopOptions loop;
  loop.screenshot = play.screenshot;
  loop.frames = play.frames > 0 || play.screenshot.empty() ? play.frames : PlayOptions::kScreenshotFrames;
  loop.fixedStep = !play.screenshot.empty();
  const int code = sdl::SdlFrameLoop(game.engine(), game.window(), game.renderer()).Run(loop);
  if (code != 0) std::cerr << "nightkeep: cannot write " << play.screenshot << '\n';
  return code;
}

}  // namespace nk
