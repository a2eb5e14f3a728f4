/*
 * Builds the windowed game in steps and takes it down in a fixed order. The session and window
 * come up with the object; the renderer, the mixer and the runtime are added by later calls. Until
 * then their pointers are null, so renderer() needs a successful MakeSprites and engine() needs
 * Boot.
 */
#include "app/WindowGame.h"

#include <utility>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/sdl/LoadingScreen.h"
#include "scenes/Assets.h"

namespace nk {

WindowGame::WindowGame(const sdl::WindowOptions& window) : window_(window) {
  if (!session_.ok()) {
    error_ = session_.error();
  } else if (!window_.ok()) {
    error_ = window_.error();
  }
}

WindowGame::~WindowGame() {
  // The runtime goes while the mixer is still installed; the global backend is then cleared before
  // the mixer it points to is destroyed with the members.
  runtime_.reset();
  Audio::SetBackend(nullptr);
}

void WindowGame::ShowLoading(float progress) { sdl::LoadingScreen::Show(window_.renderer(), progress); }

bool WindowGame::MakeSprites(int workers) {
  return MakeSprites([workers] { return art::SpriteAtlas::Build(workers).TakeSheet(); });
}

bool WindowGame::MakeSprites(sdl::SheetSource sheet) {
  renderer_ = std::make_unique<sdl::SdlRenderer>(window_.renderer(), std::move(sheet),
                                                 sdl::SdlRenderer::DefaultFontFolders(AssetsFolder()));
  if (!renderer_->ok()) error_ = "the sprite texture could not be made";
  return renderer_->ok();
}

void WindowGame::UseSounds(const art::SoundBank& bank) {
  bank.PublishLengths();
  UseSounds(std::make_unique<sdl::SdlAudio>(bank.clips()));
}

void WindowGame::UseSounds(std::unique_ptr<AudioBackend> sounds) {
  mixer_ = std::move(sounds);
  Audio::SetBackend(mixer_.get());
}

// The size sync sits between construction and Boot because it needs the new engine to exist, and
// the first scene should load with the window's real size.
void WindowGame::Boot(const RuntimeOptions& options) {
  runtime_ = std::make_unique<GameRuntime>(options);
  window_.SyncScreenSize();  // the new engine started from the default surface
  runtime_->Boot();
}

}  // namespace nk
