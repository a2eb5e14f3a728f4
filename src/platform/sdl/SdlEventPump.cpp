/*
 * Drains SDL's queue, passing pointer, wheel and key events on to Input and gathering quit, resize
 * and reset news in the result for the caller. The mouse is pointer 0, while fingers get ids from
 * 1 up, kept in fingers_ from touch to lift. Positions go through the window first, so Input
 * receives them in pixels.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Input.h"
#include "platform/sdl/SdlWindow.h"

namespace nk::sdl {

PumpResult SdlEventPump::Pump() {
  PumpResult result;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, result);
  return result;
}

// With a null event SDL leaves what arrived in the queue, so the next Pump still sees it.
void SdlEventPump::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

// Letters and digits keep SDL's codes, which are their ASCII values. Keys that are not listed give
// -1, and HandleKey drops them.
int SdlEventPump::KeyCode(SDL_Keycode key) {
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<int>(key);
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return keys::kEscape;
    case SDLK_UP: return keys::kUp;
    case SDLK_DOWN: return keys::kDown;
    case SDLK_LEFT: return keys::kLeft;
    case SDLK_RIGHT: return keys::kRight;
    case SDLK_F11: return keys::kF11;
    case SDLK_SPACE: return ' ';
    case SDLK_RETURN: return '\r';
    default: return -1;
  }
}

void SdlEventPump::Handle(const SDL_Event& event, PumpResult& result) {
  switch (event.type) {
    case SDL_QUIT: result.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window, result); break;
    // Render-target textures have lost their pixels but still exist; after a device reset textures
    // must be made anew.
    case SDL_RENDER_TARGETS_RESET: result.targetsReset = true; break;
    case SDL_RENDER_DEVICE_RESET: result.deviceReset = true; break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse events. Those are skipped here and in HandleMouseButton,
      // or one finger would act as two pointers.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        Input::PointerMove(0, window_->PointToPixel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: {
      const float notches = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so it is turned back to keep one direction for
      // Input.
      Input::Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    default: break;
  }
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& event, PumpResult& result) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_RESTORED ||
      event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
    // Synced before the caller learns of the resize, so it finds the new size in place.
    window_->SyncScreenSize();
    result.resized = true;
  }
}

void SdlEventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 at = window_->PointToPixel(static_cast<float>(event.x), static_cast<float>(event.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    Input::PointerDown(0, at);
  } else {
    Input::PointerUp(0, at);
  }
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 at = window_->TouchToPixel(event.x, event.y);
  if (event.type == SDL_FINGERDOWN) {
    Input::PointerDown(TouchId(event.fingerId, true), at);
    return;
  }
  // Moves and lifts look up an id but never hand one out, so a finger without a recorded touch is
  // ignored.
  const int id = TouchId(event.fingerId, false);
  if (id < 0) return;  // a finger that went down before the window had focus
  if (event.type == SDL_FINGERMOTION) {
    Input::PointerMove(id, at);
    return;
  }
  Input::PointerUp(id, at);
  ReleaseTouchId(event.fingerId);
}

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& event) {
  // A held key counts as one press, which also keeps F11 from toggling again and again.
  if (event.repeat != 0) return;
  const int code = KeyCode(event.keysym.sym);
  if (code < 0) return;
  if (event.type == SDL_KEYUP) {
    Input::KeyUp(code);
    return;
  }
  if (code == keys::kF11) window_->ToggleFullscreen();
  // F11 is passed on as well, so its later KeyUp has a matching KeyDown.
  Input::KeyDown(code);
}

int SdlEventPump::TouchId(SDL_FingerID finger, bool assign) {
  for (const Finger& f : fingers_) {
    if (f.finger == finger) return f.id;
  }
  if (!assign) return -1;
  // Takes the lowest free id, starting past the mouse's 0. With fingers 1 and 2 down, lifting the
  // first lets the next touch be 1 again while the other stays 2.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({finger, id});
  return id;
}

void SdlEventPump::ReleaseTouchId(SDL_FingerID finger) {
  std::erase_if(fingers_, [finger](const Finger& f) { return f.finger == finger; });
}

}  // namespace nk::sdl
