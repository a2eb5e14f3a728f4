#include "core/GameManager.h"

#include "ads/Ads.h"
#include "buildings/Building.h"
#include "core/HandleParts.h"
#include "core/MessageColors.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "frontend/MenuManager.h"
#include "hero/PlayerHp.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InterfaceCast.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/Tutorial.h"
#include "world/BuildingButton.h"

namespace nk {

namespace {

void PlayCue(Ref<AudioSource> SoundManager::*cue) {
  if (SoundManager::instance == nullptr) return;
  if (AudioSource* source = (SoundManager::instance->*cue).Get()) source->Play();
}

void StopCue(Ref<AudioSource> SoundManager::*cue) {
  if (SoundManager::instance == nullptr) return;
  if (AudioSource* source = (SoundManager::instance->*cue).Get()) source->Stop();
}

void SetZombiesEnabled(bool enabled) {
  if (EnemySpawner::_instance == nullptr) return;
  for (const auto& enemy : EnemySpawner::_instance->enemies) SetComponentEnabled(enemy, enabled);
}

void SetSpawnerEnabled(bool enabled) {
  if (EnemySpawner::_instance != nullptr) EnemySpawner::_instance->SetEnabled(enabled);
}

void Toast(const char* text, float seconds) {
  if (MessageHandler::_instance != nullptr) MessageHandler::_instance->ShowMessage(text, seconds, message_colors::kRed);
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
  allPlacedBuildings.clear();
  if (SoundManager::instance != nullptr) {
    if (AudioSource* day = SoundManager::instance->music.Get()) {
      day->Play();
      day->loop = true;
    }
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
  Time::SetTimeScale(1.0f);
  StopCue(&SoundManager::music);
  StopCue(&SoundManager::musicNight);
  Engine::current().LoadScene(0);
}

void GameManager::GameOver(bool playerDead) {
  PlayCue(&SoundManager::Defeat);
  if (gameOver.HasListeners()) gameOver.Invoke();
  SetZombiesEnabled(false);
  for (const Ref<Building>& building : allPlacedBuildings) SetComponentEnabled(building, false);
  SetSpawnerEnabled(false);
  if (usedSecondChance || !playerDead) {
    runLost_ = true;
    SetObjectShown(ad, false);
    DeleteSaveMarker();
  }
  if (playerDead) {
    Toast("You are one of them now", 3.0f);
  } else {
    Toast("Castle is destroyed", 1.5f);
  }
  SetObjectShown(gameOverWindow, true);
  dontShoot = true;
  isGameOver = true;
}

void GameManager::DeleteSaveMarker() {
  const std::string key = MenuManager::SaveMarkerKey(MenuManager::stageNumber);
  if (!key.empty()) Prefs::DeleteKey(key);
}

void GameManager::CastlePlaced(GameObject* t) {
  isCastlePlaced = true;
  castleTransform = t;
  if (Tutorial::_instance != nullptr) Tutorial::_instance->OnCastleTutorialFinished();
}

BuildingButton* GameManager::GetBuildingButton(BuildingType type) const {
  for (const Ref<BuildingButton>& ref : buildingButtons) {
    BuildingButton* button = ref.Get();
    if (button != nullptr && button->type == type) return button;
  }
  return nullptr;
}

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
  if (Ads::_instance == nullptr) return;
  Ads::_instance->isWood = Ads::kAgain;
  Ads::_instance->UserChoseToWatchAd();
}

void GameManager::StatAfterAd() {
  SetSpawnerEnabled(true);
  SetBattleEnabled(true);
  if (GameObject* hero = player.Get()) {
    if (PlayerHp* health = hero->GetComponent<PlayerHp>()) {
      health->isInvincible = true;
      health->hp = health->maxHp * 0.5f;
    }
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
  if (!Engine::exists() || !Engine::current().hasScene()) return true;
  return InterfaceCast::AreAllTouchesOverInterface(Engine::current().scene());
}

void GameManager::RefreshTouchInput() {
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) isInputStartedOnUI = IsTouchOverUIObject();
  }
}

}  // namespace nk
