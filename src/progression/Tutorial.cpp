/*
 * Leads a first-time player through hints, hiding one object as the next appears and unlocking
 * building buttons in stages. OnStart locks every button and stops the clock; the move step
 * unlocks the castle, the castle step unlocks both resource buildings and restarts the clock, and
 * the resource step unlocks the rest. The night hint stands apart from this chain.
 */
#include "progression/Tutorial.h"

#include "core/HandleParts.h"
#include "core/SoundManager.h"
#include "platform/Button.h"
#include "platform/Prefs.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {
constexpr size_t kCastleButton = 0;
constexpr size_t kLumberButton = 1;
constexpr size_t kCrystalMineButton = 2;

void SetClockMultiplier(float multiplier) {
  if (DayNightManager::_instance != nullptr) DayNightManager::_instance->timeMultiplier = multiplier;
}
}  // namespace

void Tutorial::OnCreate() {
  _instance = this;
  current = this;
}

void Tutorial::OnDestroy() {
  if (_instance == this) _instance = nullptr;
  if (current == this) current = nullptr;
}

void Tutorial::OnStart() {
  // Once the key is stored nothing is locked or stopped, so buttons and clock keep their scene
  // values.
  if (Prefs::HasKey(kDoneKey)) return;
  SetAllButtonsUsable(false);
  SetObjectShown(moveTutorial, true);
  SetClockMultiplier(0.0f);
  SetObjectShown(speedButton, false);
}

void Tutorial::OnClickMoveTutorial() {
  SetObjectShown(moveTutorial, false);
  SetObjectShown(castleTutorial, true);
  SetButtonUsable(kCastleButton, true);
}

void Tutorial::OnCastleTutorialFinished() {
  SetObjectShown(castleTutorial, false);
  SetObjectShown(resourceTutorial, true);
  SetButtonUsable(kLumberButton, true);
  SetButtonUsable(kCrystalMineButton, true);
  SetClockMultiplier(1.0f);
  // Stored before the resource hint ends: a player who quits during that hint gets no tutorial on
  // the next start.
  Prefs::SetInt(kDoneKey, 1);
  SetObjectShown(speedButton, true);
}

void Tutorial::OnResourceTutorialFinished() {
  SetObjectShown(resourceTutorial, false);
  SetAllButtonsUsable(true);
}

void Tutorial::StartNightTutorial() {
  SoundManager::PlayCue(&SoundManager::ToolTip_Popup);
  SetObjectShown(nightTutorial, true);
}

void Tutorial::SetButtonUsable(size_t index, bool usable) {
  // A stage with fewer buttons than the steps name simply skips the absent ones.
  if (index >= buildingButtons.size()) return;
  GameObject* object = ObjectOf(buildingButtons[index]);
  if (Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr) button->interactable = usable;
}

void Tutorial::SetAllButtonsUsable(bool usable) {
  for (size_t i = 0; i < buildingButtons.size(); ++i) SetButtonUsable(i, usable);
}

}  // namespace nk
