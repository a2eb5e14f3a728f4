#pragma once
// The controller of one run on one stage: the run's flags and statistics, the list of placed
// buildings, the pause menu, game over, the one second chance per run and the freezing of the
// battle while an advertisement plays. Other parts reach it through `_instance` and read and
// write its public fields directly.
#include <vector>

#include "core/BuildingType.h"
#include "core/Stats.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Tile;
class Building;
class BuildingButton;
class GameOver;

class GameManager : public Behaviour<GameManager> {
 public:
  static inline GameManager* _instance = nullptr;
  // Gate of SoundManager::PlaySound; nothing in the game sets it.
  static bool soundEnabled;
  // Whether every touch was over the interface when the latest touch began.
  static bool isInputStartedOnUI;

  bool isMobile = true;
  std::vector<Ref<Tile>> treeTiles;
  std::vector<Ref<Tile>> gemTiles;
  Ref<GameObject> player;
  bool isBuildingUnderPlacement = false;
  bool isCastlePlaced = false;
  bool isGameOver = false;
  Ref<GameObject> castleTransform;
  std::vector<Ref<BuildingButton>> buildingButtons;
  std::vector<Ref<Building>> allPlacedBuildings;
  bool isPaused = false;
  bool usedSecondChance = false;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> fadeOutObject;
  Ref<GameObject> gameOverWindow;
  Ref<GameObject> ad;
  Event gameOver;
  Ref<nk::GameOver> go;
  Stats stats;
  Ref<BuildingButton> castle;
  Ref<BuildingButton> lumber;
  Ref<BuildingButton> crystalMine;
  Ref<BuildingButton> ballistaTower;
  Ref<BuildingButton> cannonTower;
  Ref<BuildingButton> wizardTower;
  Ref<BuildingButton> barracks;
  Ref<BuildingButton> greatHall;
  bool dontShoot = false;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void PauseMenu();
  void Resume();
  void BackToMenu();
  // Ends the run: `playerDead` when the hero died, false when the castle fell.
  void GameOver(bool playerDead);
  void CastlePlaced(GameObject* t);
  // While a rewarded advertisement is on screen.
  void Freeze();
  void UnFreeze();
  // The second chance is granted: the hero comes back at half health.
  void StatAfterAd();
  // The second-chance offer's button.
  void StartAd();
  GameObject* getAd() const { return ad.Get(); }
  // False once the run has ended for good (the castle fell, or the hero died after the second
  // chance): a loaded second-chance advertisement must not bring the offer back then.
  bool SecondChanceAvailable() const { return !usedSecondChance && !runLost_; }

  static bool IsPointerOverUIObject();
  static bool IsTouchOverUIObject();
  static bool IsTouchStartedOverUIObject() { return isInputStartedOnUI; }
  void RefreshTouchInput();

 private:
  bool runLost_ = false;
  void ShowBuildBarAfterCastle();
  void SetBattleEnabled(bool enabled);
  void DeleteSaveMarker();
};

}  // namespace nk
