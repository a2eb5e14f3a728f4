/*
 * Copies the renderer's output into tightly packed RGB rows and writes such a copy to disk.
 * Capture reports failure as empty Pixels, which Save refuses, so the two can be chained.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace nk::sdl {

Pixels Screenshot::Capture(SDL_Renderer* renderer) {
  Pixels out;
  if (SDL_GetRendererOutputSize(renderer, &out.width, &out.height) != 0 || out.width <= 0 || out.height <= 0) return {};
  out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), out.width * 3) != 0) {
    Log::Error("cannot read the frame back: {}", SDL_GetError());
    return {};
  }
  return out;
}

bool Screenshot::Save(const Pixels& pixels, const std::string& path) {
  if (pixels.rgb.empty()) return false;
  // The surface borrows the pixel buffer instead of copying it, so `pixels` must outlive it, and
  // freeing the surface leaves the buffer alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgb.data()), pixels.width,
                                                            pixels.height, 24, pixels.width * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("cannot write {}: {}", path, IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace nk::sdl
