#pragma once
// `nightkeep` / `nightkeep play`: the game in a window, with its sound. With a screenshot path it
// renders a fixed number of 1/60 s frames (also off-screen, SDL_VIDEODRIVER=offscreen), saves the
// last one as a PNG and exits.
#include <string>

#include "app/GameRuntime.h"

namespace nk {

struct PlayOptions {
  std::string screenshot;
  // A sim script played in the window first (drawn as it runs), e.g. to take a screenshot of a
  // stage in the middle of a placement.
  std::string script;
  int frames = 0;  // 0: until the player quits (with a screenshot: kScreenshotFrames)
  static constexpr int kScreenshotFrames = 60;
};

// Answers the process exit code.
int RunPlay(RuntimeOptions options, const PlayOptions& play);

}  // namespace nk
