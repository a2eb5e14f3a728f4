#pragma once
// What the window shows while the game makes its sprites and sounds (under a second on a desktop,
// longer on a phone's browser): the night's dark blue with a bar across the middle that fills as
// each step is done. Plain rectangles, as neither the sprites nor the fonts are ready yet.
struct SDL_Renderer;

namespace nk::sdl {

class LoadingScreen {
 public:
  // Draws and presents the screen with the bar filled to `progress` (0..1).
  static void Show(SDL_Renderer* renderer, float progress);
};

}  // namespace nk::sdl
