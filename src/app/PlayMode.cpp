#include "app/PlayMode.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <future>
#include <iostream>
#include <optional>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "art/SoundBank.h"
#include "art/SpriteAtlas.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/Assets.h"

namespace nk {

namespace {

// Installs the mixer for as long as the game runs; the sources of the last scene stop through it
// as the engine goes, so it is removed only after that.
class AudioInstall {
 public:
  explicit AudioInstall(AudioBackend& backend) { Audio::SetBackend(&backend); }
  AudioInstall(const AudioInstall&) = delete;
  AudioInstall& operator=(const AudioInstall&) = delete;
  ~AudioInstall() { Audio::SetBackend(nullptr); }
};

// Plays `path` through the sim commands with the window drawing every frame.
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

// Start-up frees far more than it keeps (the drawn atlas, the synthesised sounds, the helper
// thread's heap), and the allocator would otherwise hold all of it for the rest of the run.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

int RunPlay(RuntimeOptions options, const PlayOptions& play) {
  options.headless = false;
  GameRuntime::OpenLog(options);
  sdl::SdlSession session;
  if (!session.ok()) {
    Log::Error("{}", session.error());
    return 1;
  }
  if (const std::string missing = NoDisplay(play); !missing.empty()) {
    Log::Error("{}", missing);
    return 1;
  }
  sdl::WindowOptions windowOptions;
  windowOptions.width = options.screenWidth;
  windowOptions.height = options.screenHeight;
  sdl::SdlWindow window(windowOptions);
  if (!window.ok()) {
    Log::Error("{}", window.error());
    return 1;
  }
  // The sounds are synthesised on a helper thread while this one draws the sprites: both are pure
  // computations, and the engine's single-threaded frames start only once both are done.
  // The drawn atlas and the synthesised bank are let go once the renderer and the mixer hold their
  // own copies: together they are a third of the window's memory.
  std::future<art::SoundBank> sounds = std::async(std::launch::async, [] { return art::SoundBank(); });
  sdl::SdlRenderer renderer(window.renderer(), art::SpriteAtlas::Build().Sheet(),
                            sdl::SdlRenderer::DefaultFontFolders(AssetsFolder()));
  if (!renderer.ok()) {
    std::cerr << "nightkeep: the sprite texture could not be made\n";
    return 1;
  }
  std::optional<sdl::SdlAudio> mixer;
  {
    const art::SoundBank bank = sounds.get();
    bank.PublishLengths();
    mixer.emplace(bank.clips());
  }
  ReturnFreedMemory();
  AudioInstall install(*mixer);

  GameRuntime runtime(options);
  runtime.Boot();
  if (!play.script.empty() && !PlayScript(runtime.engine(), renderer, play.script)) return 2;
  sdl::LoopOptions loop;
  loop.screenshot = play.screenshot;
  loop.frames = play.frames > 0 || play.screenshot.empty() ? play.frames : PlayOptions::kScreenshotFrames;
  loop.fixedStep = !play.screenshot.empty();
  const int code = sdl::SdlFrameLoop(runtime.engine(), window, renderer).Run(loop);
  if (code != 0) std::cerr << "nightkeep: cannot write " << play.screenshot << '\n';
  return code;
}

}  // namespace nk
