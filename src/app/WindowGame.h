#pragma once
// The game in a window, made in steps so the loading screen can show between them: SDL and the
// window first, then the sprites with the renderer that draws them, the sounds with the mixer
// that plays them, and last the runtime, which loads the first scene. The desktop draws the
// sprites on helper threads while it starts the runtime, and lets the sounds finish on another
// while the menu already shows; a browser page takes one step per animation frame.
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "art/SoundBank.h"
#include "art/SpriteAtlas.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"

namespace nk {

class WindowGame {
 public:
  explicit WindowGame(const sdl::WindowOptions& window);
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;
  ~WindowGame();

  // SDL and the window are up; error() says why not.
  bool ok() const { return session_.ok() && window_.ok(); }
  const std::string& error() const { return error_; }

  void ShowLoading(float progress);
  // False when the sprite texture could not be made. The sprites are drawn on `workers` threads,
  // or come from `sheet`, which also draws them again if the device loses its textures.
  bool MakeSprites(int workers = 1);
  bool MakeSprites(sdl::SheetSource sheet);
  // The drawn sprites and the synthesised sounds are not kept once the renderer and the mixer hold
  // their own copies: together they are a third of the window's memory.
  void UseSounds(const art::SoundBank& bank);
  // Plays through `sounds` instead, which the game keeps until it closes.
  void UseSounds(std::unique_ptr<AudioBackend> sounds);
  void Boot(const RuntimeOptions& options);

  Engine& engine() { return runtime_->engine(); }
  sdl::SdlWindow& window() { return window_; }
  sdl::SdlRenderer& renderer() { return *renderer_; }

 private:
  // In this order so they go in reverse: the last scene's sources stop through the mixer as the
  // engine goes, and the mixer goes before SDL does.
  sdl::SdlSession session_;
  sdl::SdlWindow window_;
  std::unique_ptr<sdl::SdlRenderer> renderer_;
  std::unique_ptr<AudioBackend> mixer_;
  std::unique_ptr<GameRuntime> runtime_;
  std::string error_;
};

}  // namespace nk
