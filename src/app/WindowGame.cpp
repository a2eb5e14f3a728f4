#include "app/WindowGame.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/sdl/LoadingScreen.h"
#include "scenes/Assets.h"

namespace nk {

namespace {

// Start-up frees far more than it keeps (the drawn atlas, the synthesised sounds, the helper
// thread's heap), and the allocator would otherwise hold all of it for the rest of the run.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

WindowGame::WindowGame(const sdl::WindowOptions& window) : window_(window) {
  if (!session_.ok()) {
    error_ = session_.error();
  } else if (!window_.ok()) {
    error_ = window_.error();
  }
}

WindowGame::~WindowGame() {
  runtime_.reset();
  Audio::SetBackend(nullptr);
}

void WindowGame::ShowLoading(float progress) { sdl::LoadingScreen::Show(window_.renderer(), progress); }

bool WindowGame::MakeSprites() {
  renderer_ = std::make_unique<sdl::SdlRenderer>(window_.renderer(), art::SpriteAtlas::Build().Sheet(),
                                                 sdl::SdlRenderer::DefaultFontFolders(AssetsFolder()));
  if (!renderer_->ok()) error_ = "the sprite texture could not be made";
  return renderer_->ok();
}

void WindowGame::UseSounds(const art::SoundBank& bank) {
  bank.PublishLengths();
  mixer_ = std::make_unique<sdl::SdlAudio>(bank.clips());
  Audio::SetBackend(mixer_.get());
}

void WindowGame::Boot(const RuntimeOptions& options) {
  ReturnFreedMemory();  // by now the sprites and sounds made are let go
  runtime_ = std::make_unique<GameRuntime>(options);
  window_.SyncScreenSize();  // the new engine started from the default surface
  runtime_->Boot();
}

}  // namespace nk
