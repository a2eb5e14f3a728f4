#include "world/DayNightManager.h"

#include <algorithm>
#include <limits>

#include <algorithm>
#include <string>

#include "buildings/Building.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/WaveManager.h"
#include "frontend/MenuManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveManager2.h"
#include "persistence/SaveManager3.h"
#include "persistence/SaveManager4.h"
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
    time += step;
  } else {
    KillLeftoverZombies();
  }
}

void DayNightManager::KillLeftoverZombies() {
  GameObject* container = enemies.Get();
  if (container == nullptr) return;
  // A zombie that dies here may leave the container only at the end of the frame; the count is
  // read again at every step all the same.
  for (int i = 0; i < container->transform().childCount(); ++i) {
    GameObject* child = container->transform().child(i);
    if (Enemy* zombie = child != nullptr ? child->GetComponent<Enemy>() : nullptr) zombie->TakeDamage(zombie->hp + 1);
  }
}

void DayNightManager::HandleTime() {
  if (GameObject* dial = dayNightTransform.Get()) dial->transform().SetLocalRotation(offset - time);
  if (Image* fog = fogImage.Get()) {
    if (time > kDuskStart && time < kNightStart) {
      fog->color = {0.0f, 0.0f, 0.0f, (time - kDuskStart) / 20.0f};
    } else if (time > kDawnStart && time <= kDayLength) {
      fog->color = {0.0f, 0.0f, 0.0f, 1.0f - (time - kDawnStart) / 30.0f};
    }
  }
  if (time > kDayLength) {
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

void DayNightManager::Nightfall() {
  SetBuildBarShown(false);
  SetSpeedButtonsUsable(false);
  StopHeroAnimation();
  timeMultiplier = kNightMultiplier;
  OnDayNightChange.Invoke();
  isNight = true;
  if (WaveManager::_instance != nullptr) WaveManager::_instance->StartWave();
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
    const std::vector<Ref<Building>> placed = GameManager::_instance->allPlacedBuildings;
    for (const Ref<Building>& ref : placed) {
      if (Building* building = ref.Get()) building->Heal();
    }
  }
  if (EnemySpawner::_instance != nullptr) {
    for (const Ref<Enemy>& ref : EnemySpawner::_instance->enemies) {
      if (Enemy* zombie = ref.Get()) StartRoutine(zombie->Burn(), &zombie->gameObject());
    }
  }
  SaveRun();
}

void DayNightManager::SaveRun() {
  switch (MenuManager::stageNumber) {
    case 1: if (SaveManager::_instance != nullptr) SaveManager::_instance->Save(); break;
    case 2: if (SaveManager2::_instance != nullptr) SaveManager2::_instance->Save(); break;
    case 3: if (SaveManager3::_instance != nullptr) SaveManager3::_instance->Save(); break;
    case 4: if (SaveManager4::_instance != nullptr) SaveManager4::_instance->Save(); break;
    default: break;
  }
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
  timeMultiplier = timeMultiplier == 1.0f ? kFastForward : 1.0f;
}

float DayNightManager::SecondsToNightfall() const {
  const bool castleStands = GameManager::_instance != nullptr && GameManager::_instance->isCastlePlaced;
  if (isNight || !castleStands || timeMultiplier <= 0.0f) return std::numeric_limits<float>::infinity();
  return std::max(kNightStart - time, 0.0f) / timeMultiplier;
}

void DayNightManager::SetText() { ShowDay("Day "); }

void DayNightManager::ShowDay(const char* wording) {
  if (Text* text = dayNumText.Get()) text->text = Localization::Translate(wording) + std::to_string(dayNum);
}

}  // namespace nk
