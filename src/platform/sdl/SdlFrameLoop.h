#pragma once
// The window's frame loop: events into input, one engine frame (which draws through the
// renderer), present. Presenting waits for vsync; where the display runs faster than the game's
// target frame rate, or vsync is missing, the loop sleeps out the rest of the frame. A minimised
// window keeps the game running (pausing is the game's decision) without drawing, a few frames a
// second, sleeping in between.
#include <cstdint>
#include <string>

#include "platform/sdl/SdlEventPump.h"

namespace nk {
class Engine;
}

namespace nk::sdl {

class SdlWindow;
class SdlRenderer;

struct LoopOptions {
  int frames = 0;          // stop after this many frames; 0 runs until the player quits
  std::string screenshot;  // save the last frame here (a PNG)
  // Frames of exactly 1/60 s, as fast as they go: a screenshot then shows the same moment of the
  // game on every machine.
  bool fixedStep = false;
};

class SdlFrameLoop {
 public:
  static constexpr int kHiddenFrameMs = 50;

  SdlFrameLoop(Engine& engine, SdlWindow& window, SdlRenderer& renderer)
      : engine_(&engine), window_(&window), renderer_(&renderer), pump_(window) {}

  // Answers the process exit code: 0, or 1 when the screenshot could not be written.
  int Run(const LoopOptions& options);

 private:
  bool PumpEvents();
  float FrameSeconds(std::uint64_t& last, bool fixedStep) const;
  void Pace(std::uint64_t frameStart) const;
  void ApplySleepSetting();

  Engine* engine_;
  SdlWindow* window_;
  SdlRenderer* renderer_;
  SdlEventPump pump_;
  int sleepSetting_ = 0;
};

}  // namespace nk::sdl
