/*
 * Runs the day clock: unless the game is paused or over, each frame advances time, shows it, then
 * compares it with the night's start to change phase. The order matters, because HandleTime wraps
 * time to 0 at the day's end and CheckTimeEvents needs that wrapped value to call Daybreak in the
 * same frame. Nightfall and Daybreak mirror each other in the build bar, speed buttons and
 * multiplier.
 */
#include "world/DayNightManager.h"

#include <algorithm>
#include <limits>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/PlacedBuilding.h"
#include "core/RunSaver.h"
#include "core/ZombieHorde.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace nk {

void DayNightManager::OnCreate() { _instance = this; }

// Clears the pointer only while it still names this object, so a successor created earlier stays
// registered.
void DayNightManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void DayNightManager::OnStart() {
  ShowDay("DAY ");
  if (GameObject* dial = dayNightTransform.Get()) offset = dial->transform().rotation();
  buildingBar = scene().FindWithTag("BuildBar");
  buildingBarText = scene().FindWithTag("BuildBarText");
  enemies = scene().FindWithTag("Enemies");
}

void DayNightManager::OnFrame() {
  const GameManager* game = GameManager::_instance;
  if (game != nullptr && (game->isPaused || game->isGameOver)) return;
  AdvanceTime();
  HandleTime();
  CheckTimeEvents();
}

void DayNightManager::AdvanceTime() {
  const float step = Time::deltaTime() * timeMultiplier;
  const bool castleStands = GameManager::_instance != nullptr && GameManager::_instance->isCastlePlaced;
  if (!castleStands) {
    // The first day waits for the castle; a night (only reachable by a script) still runs.
    if (isNight) time += step;
    return;
  }
  time += step;
  if (isNight) {
    // A second step: at multiplier 0.6 the night runs 2 x 0.6 = 1.2 units a second, so its 180
    // units last 150 seconds.
    time += step;
  } else {
    KillLeftoverZombies();
  }
}

void DayNightManager::KillLeftoverZombies() {
  GameObject* container = enemies.Get();
  if (container != nullptr && ZombieHorde::current != nullptr) ZombieHorde::current->KillAllUnder(*container);
}

void DayNightManager::HandleTime() {
  if (GameObject* dial = dayNightTransform.Get()) dial->transform().SetLocalRotation(offset - time);
  if (Image* fog = fogImage.Get()) {
    if (time > kDuskStart && time < kNightStart) {
      // The 20 is kNightStart - kDuskStart and must follow those constants; time 170 gives alpha
      // 0.5.
      fog->color = {0.0f, 0.0f, 0.0f, (time - kDuskStart) / 20.0f};
    } else if (time > kDawnStart && time <= kDayLength) {
      // The 30 is kDayLength - kDawnStart; time 345 gives alpha 0.5. Between 180 and 330 neither
      // branch runs and the fog keeps its last colour.
      fog->color = {0.0f, 0.0f, 0.0f, 1.0f - (time - kDawnStart) / 30.0f};
    }
  }
  if (time > kDayLength) {
    // Counted here, before CheckTimeEvents, so the day number has already risen when Daybreak
    // saves.
    dayNum += 1;
    ShowDay("DAY ");
    time = 0.0f;
  }
}

void DayNightManager::CheckTimeEvents() {
  if (time > kNightStart && !isNight) {
    Nightfall();
  } else if (time < kNightStart && isNight) {
    Daybreak();
  }
}

// OnDayNightChange is invoked when timeMultiplier is already new but isNight still holds the old
// phase; Daybreak keeps the same order.
void DayNightManager::Nightfall() {
  SetBuildBarShown(false);
  SetSpeedButtonsUsable(false);
  StopHeroAnimation();
  timeMultiplier = kNightMultiplier;
  OnDayNightChange.Invoke();
  isNight = true;
  if (ZombieHorde::current != nullptr) ZombieHorde::current->StartNight();
  // The record never drops: day 3 against a stored 7 leaves 7.
  Prefs::SetInt(kMaxDaysKey, std::max(dayNum, Prefs::GetInt(kMaxDaysKey, 0)));
}

void DayNightManager::Daybreak() {
  SetBuildBarShown(true);
  SetSpeedButtonsUsable(true);
  StopHeroAnimation();
  timeMultiplier = 1.0f;
  OnDayNightChange.Invoke();
  isNight = false;
  if (GameManager::_instance != nullptr) {
    // Heal may not change the list, but a copy keeps the walk safe whatever it does.
    const auto placed = GameManager::_instance->allPlacedBuildings;
    for (const auto& ref : placed) {
      if (PlacedBuilding* building = PlacedBuilding::Of(ref)) building->Heal();
    }
  }
  if (ZombieHorde::current != nullptr) ZombieHorde::current->BurnAll();
  // Saving comes last, after the repairs and the burning.
  if (RunSaver::current != nullptr) RunSaver::current->Save();
}

void DayNightManager::SetBuildBarShown(bool shown) {
  SetObjectShown(buildingBar, shown);
  SetObjectShown(buildingBarText, shown);
}

void DayNightManager::SetSpeedButtonsUsable(bool usable) {
  if (Button* button = speedButton.Get()) button->interactable = usable;
  if (Button* button = speedButton2.Get()) button->interactable = usable;
}

void DayNightManager::StopHeroAnimation() {
  GameObject* hero = scene().FindWithTag("Player");
  if (Animator* animator = hero != nullptr ? hero->GetComponent<Animator>() : nullptr) animator->SetTrigger("stop");
}

void DayNightManager::FastenTimeSpeed() {
  if (isNight) return;
  // Any multiplier other than exactly 1 returns to 1.
  timeMultiplier = timeMultiplier == 1.0f ? kFastForward : 1.0f;
}

float DayNightManager::SecondsToNightfall() const {
  const bool castleStands = GameManager::_instance != nullptr && GameManager::_instance->isCastlePlaced;
  if (isNight || !castleStands || timeMultiplier <= 0.0f) return std::numeric_limits<float>::infinity();
  // At time 120 and multiplier 20 this gives 60 / 20 = 3 seconds. The max stops a time already
  // past 180 from giving a negative result.
  return std::max(kNightStart - time, 0.0f) / timeMultiplier;
}

void DayNightManager::SetText() { ShowDay("Day "); }

void DayNightManager::SetDay(int32_t day) {
  dayNum = day;
  ShowDay("DAY ");
}

void DayNightManager::ShowDay(const char* wording) {
  if (Text* text = dayNumText.Get()) text->text = Localization::Translate(wording) + std::to_string(dayNum);
}

}  // namespace nk
