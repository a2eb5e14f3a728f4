/*
 * Reads the HUD's timings and marker insets, each number checked against its range before it is
 * stored; the first refusal ends the reading, and Load answers with an error instead of a partial
 * result.
 */
#include "scenes/HudTemplates.h"

#include <nlohmann/json.hpp>

#include "platform/DataReader.h"

namespace nk {

namespace {

using nlohmann::json;
using Refused = DataReader::Refused;

// The screen is 720 canvas units high: the insets must leave the markers room between them.
constexpr double kLargestInset = 300.0;

HudTemplates Read(const json& data) {
  const DataReader root(data, "");
  root.Version(HudTemplates::kVersion);
  HudTemplates t;
  t.duskWarningSeconds = root.Number("duskWarningSeconds", Range(1, 180));
  t.nightHintSeconds = root.Number("nightHintSeconds", Range(1, 120));
  const DataReader insets = root.Object("markerInsets");
  // Even with top and bottom both at 300, 720 - 600 = 120 units stay free between them.
  t.markerInsetLeft = insets.Number("left", Range(0, kLargestInset));
  t.markerInsetBottom = insets.Number("bottom", Range(0, kLargestInset));
  t.markerInsetRight = insets.Number("right", Range(0, kLargestInset));
  t.markerInsetTop = insets.Number("top", Range(0, kLargestInset));
  return t;
}

}  // namespace

HudTemplates::LoadResult HudTemplates::Load(const std::string& path) {
  return LoadDataFile<LoadResult>(path, [](const json& data) { return Read(data); });
}

}  // namespace nk
