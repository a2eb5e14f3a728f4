#include "app/PlayMode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <thread>
#include <utility>

#include "app/FreedMemory.h"
#include "app/LateSounds.h"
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

// Threads drawing the sprites at start-up, this one among them; beyond four the largest sprites
// decide the time anyway.
int SpriteWorkers() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

// Draws each frame and shows it at once, as the window's own loop does: the renderer keeps the
// commands of a frame that is never shown, so a long script would otherwise grow without end.
// Like the loop, it lets the mixer take the sounds over once they are done.
class ShownFrames final : public Renderer {
 public:
  ShownFrames(Renderer& drawing, SDL_Renderer* window, LateSounds& sounds)
      : drawing_(&drawing), window_(window), sounds_(&sounds) {}
  void Draw(Scene& scene) override {
    drawing_->Draw(scene);
    SDL_RenderPresent(window_);
    sounds_->TakeOverIfDone();
  }

 private:
  Renderer* drawing_;
  SDL_Renderer* window_;
  LateSounds* sounds_;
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
  ReturnLargeBlocksAtOnce();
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
  // The sprites are drawn on helper threads while this one starts the game; then the sounds are
  // synthesised on another, which the menu does not wait for: the mixer takes them over between two
  // frames once they are done (or at the first sound played before that). Both are pure
  // computations; the engine and its frames stay on this thread.
  const int workers = SpriteWorkers();
  auto drawing = std::make_shared<std::future<SpriteSheet>>(
      std::async(std::launch::async, [workers] { return art::SpriteAtlas::Build(workers).TakeSheet(); }));
  game.Boot(options);
  game.ShowLoading(0.5f);
  // The first sheet is the one drawn meanwhile; a device that loses its textures has it drawn again.
  const auto sheet = [drawing, workers] {
    return drawing->valid() ? drawing->get() : art::SpriteAtlas::Build(workers).TakeSheet();
  };
  if (!game.MakeSprites(sheet)) {
    Log::Error("{}", game.error());
    return 1;
  }
  // Started only now, so it does not take a core from the sprites.
  auto sounds = std::make_unique<LateSounds>(std::async(std::launch::async, [] { return art::SoundBank(); }));
  LateSounds& late = *sounds;
  game.UseSounds(std::move(sounds));
  ShownFrames shown(game.renderer(), game.window().renderer(), late);
  if (!play.script.empty() && !PlayScript(game.engine(), shown, play.script)) return 2;
  sdl::LoopOptions loop;
  loop.screenshot = play.screenshot;
  loop.frames = play.frames > 0 || play.screenshot.empty() ? play.frames : PlayOptions::kScreenshotFrames;
  loop.fixedStep = !play.screenshot.empty();
  loop.afterFrame = [&late] { late.TakeOverIfDone(); };
  const int code = sdl::SdlFrameLoop(game.engine(), game.window(), game.renderer()).Run(loop);
  if (code != 0) std::cerr << "nightkeep: cannot write " << play.screenshot << '\n';
  return code;
}

}  // namespace nk
