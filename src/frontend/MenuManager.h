#pragma once
// The main menu (scene 0): stage cards on two pages, each with a fresh start and a continue
// button, the locks of stages 2 to 4, the best day, one random tip, the settings panel (sound,
// language, privacy terms), the privacy panel a player meets until accepting it, links to the
// studio, quitting, and the loading screen shown for the wait before a stage loads.
//
// `stageNumber` (1 to 4, 0 before a choice) outlives scene loads and is also kept under the store
// key "stageNumber"; the stage scenes read it to pick their saved keys.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/StageKeys.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class Button;
class GameObject;
class Image;
class LoadingBar;
class LocalizedText;
class Text;

class MenuManager : public Behaviour<MenuManager> {
 public:
  static inline MenuManager* _instance = nullptr;
  // The choice itself lives with the stage keys, below the run's controller that reads it.
  static inline int32_t& stageNumber = StageKeys::stageNumber;
  static inline const char* const kStageKey = "stageNumber";
  static inline const char* const kLanguageKey = "language";
  static inline const char* const kPrivacyKey = "isFirstTime";
  static constexpr int kEnglishChoice = 1;
  static constexpr int kRussianChoice = 2;
  // The wait on the loading screen before the stage's scene starts loading.
  static constexpr float kLoadDelay = 3.0f;

  // Continue buttons of stages 1 to 4.
  Ref<Button> loadLevel1, loadLevel2, loadLevel3, loadLevel4;
  Ref<Button> nextButton, prevButton;
  Ref<GameObject> menu;
  Ref<GameObject> loadScreen;
  Ref<GameObject> settingsPanel;
  Ref<GameObject> privacyPanel;
  std::vector<Ref<GameObject>> tipTexts;
  Ref<Text> daysText;
  Ref<GameObject> Stage1Button, Stage2Button, Stage3Button, Stage4Button;
  Ref<GameObject> disalbeDesertText;
  Ref<Button> enableDesertButton;
  Ref<GameObject> disablePlainsText;
  Ref<GameObject> disableIslandText;
  Ref<Button> enableIslandButton;
  Ref<GameObject> disableVillageText;
  Ref<Button> enableVillageButton;
  Ref<GameObject> canvasNewGame;

  // Scene settings of this game's menu beyond the fields above.
  std::string facebookUrl;
  std::string siteUrl;
  // Each card's line under its continue button: the saved day, or that there is no saved run.
  std::array<Ref<LocalizedText>, 4> savedDayTexts;
  // The loading screen's picture and title, set to the stage being started.
  Ref<Image> loadingPicture;
  Ref<LocalizedText> loadingTitle;
  Ref<LocalizedText> loadingTip;  // repeats the menu's tip
  Ref<LoadingBar> loadingBar;
  std::array<std::string, 4> stagePictures;
  std::array<std::string, 4> stageNames;
  // The settings' switches; the current choice of each pair is drawn lit.
  Ref<Image> audioOnFace, audioOffFace, englishFace, russianFace;
  // Says why a stage cannot start (its data did not load).
  Ref<Text> refusalText;
  // Answers why stage N cannot start, or "" when it can.
  std::function<std::string(int)> checkStage;

  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnFrame() override;

  void setStageNumber1() { SelectStage(1); }
  void setStageNumber2() { SelectStage(2); }
  void setStageNumber3() { SelectStage(3); }
  void setStageNumber4() { SelectStage(4); }
  void PlayGame();
  void LoadGame();
  void openSettings();
  void closeSettings();
  void openPolicy();
  void AcceptPP();
  void DeclinePP();
  void audioOn();
  void audioOff();
  void setEnglishLanguage();
  void setRussianLanguage();
  void next();
  void previous();
  void OpenFacebook();
  void OpenSite();
  void Quit();

  // `stageNumber` = n, stored under "stageNumber" and flushed to disk at once.
  static void SelectStage(int32_t n);
  // The key of a stage's saved day ("DAYS", "DAYS_2", ...); "" outside 1..4.
  static std::string SavedDayKey(int32_t stage);
  // Stage 1 is always open; stage N opens when "lvl<N>unlock" is exactly 1.
  static bool IsUnlocked(int32_t stage);

  // For the automation's report.
  bool secondPage() const { return secondPage_; }
  bool loading() const { return loading_; }

 private:
  void RefreshLocks();
  void ApplyStoredLanguage();
  void RefreshContinueButtons();
  void ShowOneTip();
  void ShowBestDay();
  void RefreshSwitches();
  void ShowPage(bool second);
  void SetLanguageChoice(int language, int choice);
  // Hides the menu's fire, then starts stage `stage` (fresh: its save marker goes first).
  void Play(int32_t stage, bool fresh);
  bool RefuseIfBroken(int32_t stage);
  Routine LoadStage(int32_t stage);

  bool secondPage_ = false;
  bool loading_ = false;
};

}  // namespace nk
