#pragma once
// The window's frame loop: events into input, one engine frame (which draws through the
// renderer), present. Presenting waits for vsync; where the display runs faster than the game's
// target frame rate, or vsync is missing, the loop sleeps out the rest of the frame. A minimised
// window keeps the game running (pausing is the game's decision) without drawing, a few frames a
// second, sleeping in between. The log tells when the first frame was presented, on the steady clock
// (CLOCK_MONOTONIC), so start-up can be timed from outside the process.
#include <cstdint>
#include <functional>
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
  // The loop times its own frames. A browser calls Frame() at its animation frame instead, and a
  // page may neither sleep nor wait for events.
  bool paced = true;
  // Runs after every frame, between the game's frames (the desktop takes over the sounds there once
  // a helper thread has finished them).
  std::function<void()> afterFrame;
};

class SdlFrameLoop {
 public:
  static constexpr int kHiddenFrameMs = 50;

  SdlFrameLoop(Engine& engine, SdlWindow& window, SdlRenderer& renderer);

  // Answers the process exit code: 0, or 1 when the screenshot could not be written.
  int Run(const LoopOptions& options);
  // One pass of the loop, the `frame`-th; false once the loop is over (the player quit, or the
  // screenshot frame is done).
  bool Frame(const LoopOptions& options, int frame);

 private:
  bool Step(const LoopOptions& options, int frame);
  void ReportFirstFrame();
  bool PumpEvents();
  float FrameSeconds(bool fixedStep);
  void Pace(std::uint64_t frameStart) const;
  void ApplySleepSetting();

  Engine* engine_;
  SdlWindow* window_;
  SdlRenderer* renderer_;
  SdlEventPump pump_;
  std::uint64_t last_;  // when the previous frame began
  int sleepSetting_ = 0;
  int exitCode_ = 0;
  bool shown_ = false;  // a frame has been presented
};

}  // namespace nk::sdl
