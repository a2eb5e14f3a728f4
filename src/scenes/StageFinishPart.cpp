/*
 * Copies the loaded stage's HUD timings and marker insets onto components that already sit on the
 * HUD canvas and the managers object. Without stage data nothing is changed, and a missing object
 * or component is passed over.
 */
#include "core/DestroyOnTime.h"
#include "enemies/SpawnMarkers.h"
#include "platform/GameObject.h"
#include "progression/Tutorial.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "world/DuskWarning.h"

namespace nk {

namespace {

// The HUD parts are built before the stage's files are read; their timings come in here.
void ApplyHudTemplates(StageContext& ctx, const HudTemplates& hud) {
  if (GameObject* canvas = ctx.hudCanvas.Get()) {
    if (DuskWarning* warning = canvas->GetComponent<DuskWarning>()) warning->warningSeconds = hud.duskWarningSeconds;
  }
  GameObject* managers = ctx.managers.Get();
  if (managers == nullptr) return;
  if (SpawnMarkers* markers = managers->GetComponent<SpawnMarkers>()) {
    // The same value as the dusk warning gets, so both warnings last equally long.
    markers->warningSeconds = hud.duskWarningSeconds;
    markers->insetLeft = hud.markerInsetLeft;
    markers->insetBottom = hud.markerInsetBottom;
    markers->insetRight = hud.markerInsetRight;
    markers->insetTop = hud.markerInsetTop;
  }
  // The hint is reached through the tutorial, so either may be absent; a null simply carries down
  // to the last check.
  const Tutorial* tutorial = managers->GetComponent<Tutorial>();
  GameObject* hint = tutorial != nullptr ? tutorial->nightTutorial.Get() : nullptr;
  if (DestroyOnTime* closing = hint != nullptr ? hint->GetComponent<DestroyOnTime>() : nullptr) {
    closing->time = hud.nightHintSeconds;
  }
}

}  // namespace

void FinishStage(StageContext& ctx) {
  if (ctx.data != nullptr) ApplyHudTemplates(ctx, ctx.data->hud);
}

}  // namespace nk
