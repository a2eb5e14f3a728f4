#pragma once
// SDL's process-wide set-up for the window front end: video, events, fonts and PNG writing, with
// the hints the game relies on (touches are not doubled as mouse events, the window is DPI-aware).
// One at a time; headless runs never make one, so they never touch SDL.
#include <string>

namespace nk::sdl {

class SdlSession {
 public:
  SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();

  // False when SDL could not start; error() then says why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // The off-screen video driver (screenshots, tests and benchmarks) has no display to pace to.
  static bool offscreen();

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace nk::sdl
