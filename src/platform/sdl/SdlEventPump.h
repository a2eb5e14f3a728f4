#pragma once
// Turns SDL's events into the engine's input model: the mouse is pointer 0 (which the input model
// also counts as a single touch), each finger a touch with its own small id (1, 2, …, reused once
// lifted), keys as the engine's key codes, the wheel as scroll notches. Positions become screen
// pixels with the origin at the bottom-left.
#include <SDL_events.h>

#include <vector>

namespace nk::sdl {

class SdlWindow;

// What happened to the window since the last pump.
struct PumpResult {
  bool quit = false;
  bool resized = false;
  // Render targets (the cached ground layer) lost their pixels; a device reset lost every texture.
  bool targetsReset = false;
  bool deviceReset = false;
};

class SdlEventPump {
 public:
  explicit SdlEventPump(SdlWindow& window) : window_(&window) {}

  PumpResult Pump();
  // Sleeps until an event arrives or `milliseconds` pass (a minimised window has nothing to draw).
  static void WaitForEvent(int milliseconds);
  // The engine's key code for an SDL key, or -1 for keys the game does not use.
  static int KeyCode(SDL_Keycode key);

 private:
  void Handle(const SDL_Event& event, PumpResult& result);
  void HandleWindow(const SDL_WindowEvent& event, PumpResult& result);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  int TouchId(SDL_FingerID finger, bool assign);
  void ReleaseTouchId(SDL_FingerID finger);

  struct Finger {
    SDL_FingerID finger;
    int id;
  };
  SdlWindow* window_;
  std::vector<Finger> fingers_;
};

}  // namespace nk::sdl
