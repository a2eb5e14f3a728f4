#pragma once
// Reads back what the renderer has drawn this frame (before it is presented) and saves it as a
// PNG through SDL2_image.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace nk::sdl {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel
};

class Screenshot {
 public:
  static Pixels Capture(SDL_Renderer* renderer);
  static bool Save(const Pixels& pixels, const std::string& path);
};

}  // namespace nk::sdl
