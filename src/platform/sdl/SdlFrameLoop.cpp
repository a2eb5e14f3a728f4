/*
 * Drives the game one pass at a time: take in events, run the engine for the time since the last
 * pass, present, and sleep if nothing else sets the pace. Run repeats Frame, and Frame wraps Step
 * so that the afterFrame hook also runs on the pass that ends the loop. The engine draws inside
 * RunFrame, so Step attaches or detaches the renderer before that call.
 */
#include "platform/sdl/SdlFrameLoop.h"

#include <SDL.h>

#include <chrono>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace nk::sdl {

namespace {
constexpr float kFixedFrame = 1.0f / 60.0f;

double Seconds(std::uint64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

SdlFrameLoop::SdlFrameLoop(Engine& engine, SdlWindow& window, SdlRenderer& renderer)
    : engine_(&engine), window_(&window), renderer_(&renderer), pump_(window), last_(SDL_GetPerformanceCounter()) {}

int SdlFrameLoop::Run(const LoopOptions& options) {
  for (int frame = 1; (options.frames <= 0 || frame <= options.frames) && Frame(options, frame); ++frame) {
  }
  // Step leaves the renderer attached to the engine, so it is detached here, before Run's caller
  // can destroy it.
  engine_->SetRenderer(nullptr);
  return exitCode_;
}

bool SdlFrameLoop::Frame(const LoopOptions& options, int frame) {
  const bool going = Step(options, frame);
  if (options.afterFrame) options.afterFrame();
  return going;
}

bool SdlFrameLoop::Step(const LoopOptions& options, int frame) {
  const std::uint64_t start = SDL_GetPerformanceCounter();
  if (!PumpEvents() || Application::quitRequested()) return false;
  ApplySleepSetting();
  // A requested screenshot counts as visible, so its frame is drawn even when the window is
  // hidden.
  const bool visible = !window_->hiddenFromView() || !options.screenshot.empty();
  engine_->SetRenderer(visible ? renderer_ : nullptr);
  engine_->RunFrame(FrameSeconds(options.fixedStep));
  if (!visible) {
    if (options.paced) SdlEventPump::WaitForEvent(kHiddenFrameMs);
    return true;
  }
  // Frames count from 1, so this matches on the last requested one. The capture comes before
  // presenting, because SDL does not keep the drawn pixels valid after SDL_RenderPresent.
  if (frame == options.frames && !options.screenshot.empty()) {
    const bool saved = Screenshot::Save(Screenshot::Capture(window_->renderer()), options.screenshot);
    exitCode_ = saved ? 0 : 1;
    return false;
  }
  SDL_RenderPresent(window_->renderer());
  if (!shown_) ReportFirstFrame();
  if (options.paced && !options.fixedStep) Pace(start);
  return true;
}

void SdlFrameLoop::ReportFirstFrame() {
  shown_ = true;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  Log::Info("first frame shown at {:.6f} s on the steady clock", std::chrono::duration<double>(now).count());
}

bool SdlFrameLoop::PumpEvents() {
  const PumpResult result = pump_.Pump();
  // A device reset also invalidates the ground layer, so it covers a targets reset in the same
  // pump.
  if (result.deviceReset) {
    renderer_->OnDeviceReset();
  } else if (result.targetsReset) {
    renderer_->OnTargetsReset();
  }
  return !result.quit;
}

float SdlFrameLoop::FrameSeconds(bool fixedStep) {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = Seconds(now - last_);
  // Moved on even with a fixed step, so the next difference spans one pass only.
  last_ = now;
  return fixedStep ? kFixedFrame : static_cast<float>(elapsed);
}

// Vsync paces a display that runs at the target rate or slower; otherwise the loop sleeps.
void SdlFrameLoop::Pace(std::uint64_t frameStart) const {
  const int display = window_->displayRate();
  int target = Application::targetFrameRate();
  if (target <= 0) target = display > 0 ? display : Application::kDefaultFrameRate;
  // The spare 1 Hz lets a display reported slightly above the target still count as matching it. A
  // 60 Hz display with target 60 returns here. At 144 Hz a frame that took 5 ms has 11.67 ms left
  // of 16.67 and sleeps 11, the fraction being cut off.
  if (window_->vsync() && display > 0 && display <= target + 1) return;
  const double left = 1.0 / target - Seconds(SDL_GetPerformanceCounter() - frameStart);
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void SdlFrameLoop::ApplySleepSetting() {
  const int setting = Application::sleepTimeout();
  if (setting == sleepSetting_) return;
  sleepSetting_ = setting;
  if (setting == Application::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace nk::sdl
