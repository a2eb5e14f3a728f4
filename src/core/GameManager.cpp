/*
 * Runs a stage's overall state: pause, freeze, defeat, the second chance and the way back to the
 * menu. Each transition switches zombies, placed buildings and windows together with the flags
 * other code reads. Each frame it handles the escape key, then notes where new touches began, then
 * keeps the build bar right once the castle stands. The horde, tutorial and advertisement are
 * reached through `current` pointers that may be null, in which case their step is skipped.
 */
#include "core/GameManager.h"

#include "core/HandleParts.h"
#include "core/MessageHandler.h"
#include "core/Revivable.h"
#include "core/SecondChanceAd.h"
#include "core/SoundManager.h"
#include "core/StageKeys.h"
#include "core/TutorialSteps.h"
#include "core/ZombieHorde.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InterfaceCast.h"
#include "platform/Prefs.h"
#include "platform/ProcessState.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

bool GameManager::soundEnabled = false;
bool GameManager::isInputStartedOnUI = false;

namespace {

// These flags are static and outlive any one controller, so their reset is registered with the
// process state rather than done in OnCreate.
const bool kFlagsReset = ProcessState::Register([] {
  GameManager::soundEnabled = false;
  GameManager::isInputStartedOnUI = false;
});

void SetZombiesEnabled(bool enabled) {
  if (ZombieHorde::current != nullptr) ZombieHorde::current->SetZombiesEnabled(enabled);
}

void SetSpawnerEnabled(bool enabled) {
  if (ZombieHorde::current != nullptr) ZombieHorde::current->SetSpawningEnabled(enabled);
}

}  // namespace

void GameManager::OnCreate() {
  _instance = this;
  stats = Stats{};
}

void GameManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void GameManager::OnStart() {
  Application::SetTargetFrameRate(Application::kDefaultFrameRate);
  SetObjectShown(fadeOutObject, true);
  isBuildingUnderPlacement = false;
  // Anything placed before this runs drops out of the list, and then freeze and defeat no longer
  // reach it.
  allPlacedBuildings.clear();
  if (AudioSource* day = SoundManager::SourceOf(&SoundManager::music)) {
    day->Play();
    day->loop = true;
  }
}

void GameManager::OnFrame() {
  if (Input::GetKeyDown(keys::kEscape)) {
    if (isPaused) {
      Resume();
    } else {
      PauseMenu();
    }
  }
  RefreshTouchInput();
  if (isCastlePlaced) ShowBuildBarAfterCastle();
}

// Runs every frame once the castle is placed, so a button hidden elsewhere is shown again on the
// next frame. The castle's button must go because its slot on the bar is also the cannon tower's.
void GameManager::ShowBuildBarAfterCastle() {
  for (const Ref<BuildingButton>* button :
       {&lumber, &crystalMine, &ballistaTower, &cannonTower, &wizardTower, &barracks, &greatHall}) {
    SetObjectShown(*button, true);
  }
  SetObjectShown(castle, false);
}

void GameManager::PauseMenu() {
  Time::SetTimeScale(0.0f);
  SetObjectShown(pauseMenu, true);
  isPaused = true;
}

void GameManager::Resume() {
  SetObjectShown(pauseMenu, false);
  Time::SetTimeScale(1.0f);
  isPaused = false;
}

void GameManager::BackToMenu() {
  // Leaving from the pause menu would otherwise carry the time scale of 0 along.
  Time::SetTimeScale(1.0f);
  SoundManager::StopCue(&SoundManager::music);
  SoundManager::StopCue(&SoundManager::musicNight);
  Engine::current().LoadScene(0);
}

void GameManager::GameOver(bool playerDead) {
  SoundManager::PlayCue(&SoundManager::Defeat);
  if (gameOver.HasListeners()) gameOver.Invoke();
  SetZombiesEnabled(false);
  for (const Ref<Building>& building : allPlacedBuildings) SetComponentEnabled(building, false);
  SetSpawnerEnabled(false);
  // The run is lost for good if the castle fell or the second chance is spent. On the hero's first
  // death neither holds, so the save marker and the advertisement's object are left alone and
  // StatAfterAd can resume the run.
  if (usedSecondChance || !playerDead) {
    runLost_ = true;
    SetObjectShown(ad, false);
    DeleteSaveMarker();
  }
  if (playerDead) {
    MessageHandler::Refuse("You are one of them now", 3.0f);
  } else {
    MessageHandler::Refuse("Castle is destroyed", 1.5f);
  }
  SetObjectShown(gameOverWindow, true);
  dontShoot = true;
  isGameOver = true;
}

void GameManager::DeleteSaveMarker() {
  const std::string key = StageKeys::SaveMarkerKey(StageKeys::stageNumber);
  // An empty key means there is no marker to delete.
  if (!key.empty()) Prefs::DeleteKey(key);
}

void GameManager::CastlePlaced(GameObject* t) {
  isCastlePlaced = true;
  castleTransform = t;
  if (TutorialSteps::current != nullptr) TutorialSteps::current->OnCastleTutorialFinished();
}

// Spawning is not touched here; GameOver and StatAfterAd switch it themselves.
void GameManager::SetBattleEnabled(bool enabled) {
  SetZombiesEnabled(enabled);
  for (const Ref<Building>& building : allPlacedBuildings) SetComponentEnabled(building, enabled);
}

void GameManager::Freeze() {
  dontShoot = true;
  SetBattleEnabled(false);
}

void GameManager::UnFreeze() {
  dontShoot = false;
  SetBattleEnabled(true);
}

void GameManager::StartAd() {
  if (SecondChanceAd::current != nullptr) SecondChanceAd::current->WatchForSecondChance();
}

// Undoes GameOver: whatever that switched off must be switched on again here, or it stays dead
// after the revival. Setting `usedSecondChance` makes the next defeat final, whichever way it
// comes.
void GameManager::StatAfterAd() {
  SetSpawnerEnabled(true);
  SetBattleEnabled(true);
  if (GameObject* hero = player.Get()) {
    if (Revivable* health = hero->GetComponent<Revivable>()) health->Revive(0.5f);
  }
  SetObjectShown(gameOverWindow, false);
  SetObjectShown(ad, true);
  Time::SetTimeScale(1.0f);
  isGameOver = false;
  isPaused = false;
  usedSecondChance = true;
  dontShoot = false;
}

bool GameManager::IsPointerOverUIObject() {
  return Engine::exists() && Engine::current().hasScene() &&
         InterfaceCast::IsPointerOverInterface(Engine::current().scene());
}

bool GameManager::IsTouchOverUIObject() {
  // With no scene to test against, a touch counts as being on the interface, whereas the pointer
  // test above answers false.
  if (!Engine::exists() || !Engine::current().hasScene()) return true;
  return InterfaceCast::AreAllTouchesOverInterface(Engine::current().scene());
}

void GameManager::RefreshTouchInput() {
  for (const Touch& touch : Input::touches()) {
    // Only a touch's beginning sets the flag, so a drag that starts on a button still counts as
    // the interface's after sliding onto the map.
    if (touch.phase == TouchPhase::Began) isInputStartedOnUI = IsTouchOverUIObject();
  }
}

}  // namespace nk
