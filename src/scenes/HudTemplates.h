#pragma once
// assets/templates/hud.json: the timings of the stage HUD's warnings and the room the spawn
// markers keep from the screen's edges. Load checks every value and refuses the file with a
// message naming it and the field.
#include <optional>
#include <string>

namespace nk {

struct HudTemplates {
  static constexpr int kVersion = 1;

  struct LoadResult;
  // Never throws; a bad file gives an error naming the file and the field.
  static LoadResult Load(const std::string& path);

  float duskWarningSeconds = 30.0f;  // the countdown and the spawn markers before nightfall
  float nightHintSeconds = 14.0f;    // game time before the night's hint closes itself
  // Canvas units the spawn markers keep from the left, bottom, right and top edges.
  float markerInsetLeft = 40.0f, markerInsetBottom = 190.0f, markerInsetRight = 40.0f, markerInsetTop = 200.0f;
};

struct HudTemplates::LoadResult {
  std::optional<HudTemplates> templates;
  std::string error;  // empty when the file loaded
};

}  // namespace nk
