#pragma once
// The game's window and the SDL renderer that draws into it: resizable, landscape 1280×720 by
// default, high-DPI aware (the drawing surface is in physical pixels, which is what Screen
// reports), F11 toggling desktop fullscreen. Presents with vsync where the display allows it; the
// off-screen driver (and a system without a GPU renderer) gets SDL's software renderer.
#include <string>

#include "platform/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace nk::sdl {

struct WindowOptions {
  std::string title = "Nightkeep";
  int width = 1280;  // logical size of the window
  int height = 720;
};

class SdlWindow {
 public:
  explicit SdlWindow(const WindowOptions& options);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz, or 0 when it does not say.
  int displayRate() const;

  // Publishes the drawing surface's pixel size and the pixels per window point to Screen; call
  // after every resize (and once at start).
  void SyncScreenSize();
  void ToggleFullscreen();
  // Minimised or hidden: nothing would be seen, so the loop neither draws nor runs flat out.
  bool hiddenFromView() const;
  // A window-system point (origin top-left, in points) as a screen pixel (origin bottom-left).
  Vec2 PointToPixel(float x, float y) const;
  // The inverse: a screen pixel as a window-system point.
  Vec2 PixelToPoint(Vec2 pixel) const;
  // A normalised touch position (0..1 over the window, origin top-left) as a screen pixel.
  Vec2 TouchToPixel(float x, float y) const;

 private:
  void CreateRenderer(bool software);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::string error_;
  Vec2 pixelsPerPoint_{1.0f, 1.0f};
  Vec2 pixelSize_{1280.0f, 720.0f};
};

}  // namespace nk::sdl
