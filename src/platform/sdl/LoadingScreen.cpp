/*
 * Draws and presents a whole frame in one call: a cleared background, the bar's track, then the
 * done part over it. It keeps no state, so the bar moves only when Show is called again.
 */
#include "platform/sdl/LoadingScreen.h"

#include <SDL.h>

#include <algorithm>

namespace nk::sdl {

namespace {
constexpr SDL_Color kBackground{14, 18, 38, 255};
constexpr SDL_Color kTrack{38, 46, 82, 255};
constexpr SDL_Color kFill{236, 190, 92, 255};
constexpr float kWidthShare = 0.4f;    // of the screen's width
constexpr float kHeightShare = 0.02f;  // of the screen's height

void Fill(SDL_Renderer* renderer, SDL_Color color, const SDL_FRect& rect) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer, &rect);
}
}  // namespace

void LoadingScreen::Show(SDL_Renderer* renderer, float progress) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer);
  const float w = static_cast<float>(width) * kWidthShare;
  // Never thinner than 4 pixels: at a height of 150 the share would give just 3.
  const float h = std::max(4.0f, static_cast<float>(height) * kHeightShare);
  const SDL_FRect track{(static_cast<float>(width) - w) / 2.0f, (static_cast<float>(height) - h) / 2.0f, w, h};
  Fill(renderer, kTrack, track);
  // Shares the track's left edge and grows rightwards; the clamp keeps it inside the track.
  Fill(renderer, kFill, {track.x, track.y, w * std::clamp(progress, 0.0f, 1.0f), h});
  SDL_RenderPresent(renderer);
}

}  // namespace nk::sdl
