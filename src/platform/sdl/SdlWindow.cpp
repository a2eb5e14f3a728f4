/*
 * Opens the window, gives it a renderer and converts between window points, touch positions and
 * surface pixels. If either step of the opening fails, renderer_ stays null and error_ holds the
 * reason. The conversions use the sizes stored by SyncScreenSize, so they are right only if it has
 * run since the last resize.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlSession.h"

namespace nk::sdl {

SdlWindow::SdlWindow(const WindowOptions& options) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (window_ == nullptr) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  CreateRenderer(SdlSession::offscreen());
  if (renderer_ != nullptr) SyncScreenSize();
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first. Either may be null after a failed
  // constructor.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::CreateRenderer(bool software) {
  if (!software) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) Log::Warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  // Reached with a null renderer both when software was asked for and when the accelerated one
  // failed.
  if (renderer_ == nullptr) {
    // Software drawing goes straight into the window's memory: without this hint SDL would show
    // that memory through a GPU texture of its own, which off-screen means an emulated GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error_ = std::string("cannot create a renderer: ") + SDL_GetError();
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // Read back from the renderer, since asking for vsync does not mean getting it. The frame loop
    // relies on this flag to decide whether it must sleep.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("renderer {}{}", info.name, vsync_ ? " with vsync" : "");
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

int SdlWindow::displayRate() const {
  SDL_DisplayMode mode;
  // Looked up on each call, so the rate follows a window dragged to another display.
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void SdlWindow::SyncScreenSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // Returning here keeps the last good sizes, and avoids both a division by zero and an empty
  // Screen.
  if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return;  // minimised on some systems
  pixelSize_ = {static_cast<float>(pw), static_cast<float>(ph)};
  // A window of 1280×720 points with a surface of 2560×1440 pixels gives 2 on each axis.
  pixelsPerPoint_ = {pixelSize_.x / static_cast<float>(ww), pixelSize_.y / static_cast<float>(wh)};
  Screen::SetSize(pw, ph);
  Screen::SetDpiScale(pixelsPerPoint_.y);
}

void SdlWindow::ToggleFullscreen() {
  // The desktop flag includes SDL's plain fullscreen bit, so either kind of fullscreen counts and
  // is left by the toggle.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SyncScreenSize();
}

bool SdlWindow::hiddenFromView() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 SdlWindow::PointToPixel(float x, float y) const {
  // Scales first, then turns y over. At 2 pixels per point and 1440 pixels of height, the point
  // (100, 50) becomes the pixel (200, 1340), and PixelToPoint leads back.
  return {x * pixelsPerPoint_.x, pixelSize_.y - y * pixelsPerPoint_.y};
}

Vec2 SdlWindow::PixelToPoint(Vec2 pixel) const {
  return {pixel.x / pixelsPerPoint_.x, (pixelSize_.y - pixel.y) / pixelsPerPoint_.y};
}

// Touches are fractions of the window, so the pixel size alone is enough: y = 0.25 at height 1440
// gives 1080.
Vec2 SdlWindow::TouchToPixel(float x, float y) const { return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y}; }

}  // namespace nk::sdl
