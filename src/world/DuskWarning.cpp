/*
 * Polls the clock each frame, shows or hides the plate, and rewrites the label only when the whole
 * second changes.
 */
#include "world/DuskWarning.h"

#include <cmath>
#include <string>

#include "platform/Localization.h"
#include "platform/Text.h"
#include "world/DayNightManager.h"

namespace nk {

bool DuskWarning::Near(float warningSeconds) {
  const DayNightManager* clock = DayNightManager::_instance;
  // The infinite result of a held clock or a night fails this comparison for any finite limit.
  return clock != nullptr && clock->SecondsToNightfall() <= warningSeconds;
}

void DuskWarning::OnFrame() {
  const bool near = Near(warningSeconds);
  GameObject* plate = shownObject.Get();
  if (plate != nullptr && plate->activeSelf() != near) plate->SetActive(near);
  if (!near) return;
  // Near has already ruled out a null clock. Rounding up turns 4.2 into 5.
  const int seconds = static_cast<int>(std::ceil(DayNightManager::_instance->SecondsToNightfall()));
  Text* label = text.Get();
  if (label == nullptr || seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  label->text = Localization::Translate("Night in " + std::to_string(seconds) + " s");
}

}  // namespace nk
