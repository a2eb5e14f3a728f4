/*
 * Drives the main menu from choosing a stage to loading it. SelectStage remembers the stage;
 * PlayGame or LoadGame then checks it, and Play swaps the menu for the loading screen and starts
 * the delayed load. Locks, saved runs, best day and language come from the stored preferences.
 * Locks and switches are read again every frame, while the saved runs, the tip and the best day
 * are filled in once at start.
 */
#include "frontend/MenuManager.h"

#include <string>

#include "enemies/EnemySpawner.h"
#include "frontend/ButtonPulse.h"
#include "frontend/LocalizationPrefs.h"
#include "frontend/LocalizedText.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

constexpr const char* kFireTag = "FireFX";
constexpr const char* kNewGameTag = "CanvasNewGame";
// The lit face of the chosen switch and the plain face of the other.
constexpr Color kChosenFace{0.86f, 0.62f, 0.20f, 1.0f};
constexpr Color kOtherFace{0.30f, 0.22f, 0.16f, 1.0f};

// An empty reference is skipped, so a menu without some of these objects still works.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// An unusable button's face dims by its tint; its caption dims with it so it does not read as live.
constexpr float kDimCaption = 0.45f;

void SetUsable(const Ref<Button>& button, bool usable) {
  Button* b = button.Get();
  if (b == nullptr) return;
  b->interactable = usable;
  // The caption may sit on a card that is hidden just now (the other page).
  for (GameObject* child : b->transform().children()) {
    // Only the caption's opacity changes; its colour stays as it was. Just the button's direct
    // children are looked at.
    if (Text* caption = child->GetComponent<Text>()) caption->color.a = usable ? 1.0f : kDimCaption;
  }
}

void SetPulse(const Ref<Button>& button, bool playing) {
  Button* b = button.Get();
  ButtonPulse* pulse = b != nullptr ? b->GetComponent<ButtonPulse>() : nullptr;
  if (pulse == nullptr) return;
  if (playing) {
    // Play starts the breathing from the beginning, so calling this every frame would hold the
    // button at its resting size.
    pulse->Play();
  } else {
    pulse->Stop();
  }
}

void Paint(const Ref<Image>& face, bool chosen) {
  if (Image* image = face.Get()) image->color = chosen ? kChosenFace : kOtherFace;
}

void HideTagged(const char* tag) {
  if (GameObject* object = Engine::current().scene().FindWithTag(tag)) object->SetActive(false);
}

void SetKey(const Ref<LocalizedText>& text, const std::string& key) {
  if (LocalizedText* t = text.Get()) {
    t->key = key;
    // A LocalizedText translates only on creation and on a change of language, so a new key needs
    // this to appear.
    t->Refresh();
  }
}

}  // namespace

void MenuManager::OnCreate() { _instance = this; }

void MenuManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void MenuManager::OnStart() {
  RefreshLocks();
  // Comes before the texts below are filled: the best day's fallback is translated just once, in
  // the language set at that moment.
  ApplyStoredLanguage();
  if (Prefs::HasKey(kPrivacyKey)) Show(privacyPanel, false);
  RefreshContinueButtons();
  ShowOneTip();
  ShowBestDay();
  RefreshSwitches();
}

// Reading the state each frame lets the lit switches follow a change of volume or language without
// the setters having to repaint them.
void MenuManager::OnFrame() {
  RefreshLocks();
  RefreshSwitches();
}

void MenuManager::SelectStage(int32_t n) {
  stageNumber = n;
  Prefs::SetInt(kStageKey, n);
  Prefs::Save();
}

std::string MenuManager::SavedDayKey(int32_t stage) {
  // Stages outside 1 to 4 have no key and get an empty string.
  if (stage < 1 || stage > 4) return "";
  return "DAYS" + StageKeys::Suffix(stage);
}

bool MenuManager::IsUnlocked(int32_t stage) {
  if (stage == 1) return true;
  if (stage < 2 || stage > 4) return false;
  // Only exactly 1 opens a stage: any other stored number counts as locked.
  return Prefs::GetInt(EnemySpawner::UnlockKey(stage - 1), 0) == 1;
}

void MenuManager::RefreshLocks() {
  const bool desert = IsUnlocked(2), island = IsUnlocked(3), village = IsUnlocked(4);
  Show(disalbeDesertText, !desert);
  // This text follows the desert's lock too.
  Show(disablePlainsText, !desert);
  SetUsable(enableDesertButton, desert);
  Show(disableIslandText, !island);
  SetUsable(enableIslandButton, island);
  Show(disableVillageText, !village);
  SetUsable(enableVillageButton, village);
}

// A command-line language wins over the stored choice. A stored value that is neither of the two
// choices, including the 0 of a missing key, leaves the language as it is.
void MenuManager::ApplyStoredLanguage() {
  if (LocalizationPrefs::commandLineLanguage != 0) return;
  const int choice = Prefs::GetInt(kLanguageKey, 0);
  if (choice == kEnglishChoice) Localization::SetLanguage(Localization::kEnglish);
  if (choice == kRussianChoice) Localization::SetLanguage(Localization::kRussian);
}

void MenuManager::RefreshContinueButtons() {
  const std::array<Ref<Button>*, 4> buttons = {&loadLevel1, &loadLevel2, &loadLevel3, &loadLevel4};
  for (int32_t stage = 1; stage <= 4; ++stage) {
    const bool saved = Prefs::HasKey(StageKeys::SaveMarkerKey(stage));
    SetUsable(*buttons[static_cast<size_t>(stage - 1)], saved);
    // A saved run without a stored day shows as day 1.
    const int32_t day = Prefs::GetInt(SavedDayKey(stage), 1);
    // The sentence, number included, becomes the key that is handed to the translation.
    SetKey(savedDayTexts[static_cast<size_t>(stage - 1)],
           saved ? "Saved run: day " + std::to_string(day) : std::string("No saved run"));
  }
}

void MenuManager::ShowOneTip() {
  if (tipTexts.empty()) return;
  for (const Ref<GameObject>& tip : tipTexts) Show(tip, false);
  const Ref<GameObject>& chosen = tipTexts[static_cast<size_t>(Random::Range(0, static_cast<int>(tipTexts.size())))];
  Show(chosen, true);
  const GameObject* shown = chosen.Get();
  const LocalizedText* text = shown != nullptr ? shown->GetComponent<LocalizedText>() : nullptr;
  // The loading screen gets the key rather than the finished text, so its tip matches the menu's
  // and follows the language.
  if (text != nullptr) SetKey(loadingTip, text->key);
}

void MenuManager::ShowBestDay() {
  Text* text = daysText.Get();
  if (text == nullptr) return;
  const std::string days = std::to_string(Prefs::GetInt(DayNightManager::kMaxDaysKey, 0));
  // The label keeps its number through changes of language.
  if (LocalizedText* localized = text->GetComponent<LocalizedText>()) {
    // The number goes into the suffix because a refresh rebuilds the whole text; written straight
    // into the Text it would be lost at the next one.
    localized->suffix = days;
    localized->Refresh();
  } else {
    text->text = Localization::Translate("Max days survived: ") + days;
  }
}

void MenuManager::RefreshSwitches() {
  // Any volume above 0 lights the "on" face, and below, any language but Russian lights English.
  const bool sound = Audio::volume() > 0.0f;
  Paint(audioOnFace, sound);
  Paint(audioOffFace, !sound);
  const bool russian = Localization::language() == Localization::kRussian;
  Paint(englishFace, !russian);
  Paint(russianFace, russian);
}

void MenuManager::PlayGame() {
  if (stageNumber < 1 || stageNumber > 4) return;
  // Checked before the new-game canvas is hidden, so a refused stage leaves the menu as it was,
  // with the refusal line added.
  if (RefuseIfBroken(stageNumber)) return;
  if (GameObject* canvas = Engine::current().scene().FindWithTag(kNewGameTag)) {
    canvasNewGame = canvas;
    canvas->SetActive(false);
  }
  Play(stageNumber, true);
}

// Differs from PlayGame in keeping the save marker, and in leaving the new-game canvas alone.
void MenuManager::LoadGame() {
  if (stageNumber < 1 || stageNumber > 4) return;
  if (RefuseIfBroken(stageNumber)) return;
  Play(stageNumber, false);
}

// Returns true when the stage must not start. The check is optional: if none is set, or it returns
// an empty string, the stage goes ahead.
bool MenuManager::RefuseIfBroken(int32_t stage) {
  const std::string error = checkStage ? checkStage(stage) : std::string();
  if (error.empty()) return false;
  Log::Error("stage {} cannot start: {}", stage, error);
  if (Text* line = refusalText.Get()) {
    line->gameObject().SetActive(true);
    line->text = Localization::Translate("This stage cannot start: ") + error;
  }
  return true;
}

// `stage` must be 1 to 4, as it indexes the pictures and names from stage - 1; both callers test
// this first.
void MenuManager::Play(int32_t stage, bool fresh) {
  HideTagged(kFireTag);
  // Without the marker, RefreshContinueButtons treats the stage as having no saved run.
  if (fresh) Prefs::DeleteKey(StageKeys::SaveMarkerKey(stage));
  if (Image* picture = loadingPicture.Get()) picture->sprite = stagePictures[static_cast<size_t>(stage - 1)];
  SetKey(loadingTitle, stageNames[static_cast<size_t>(stage - 1)]);
  Show(loadScreen, true);
  Show(menu, false);
  loading_ = true;
  StartRoutine(LoadStage(stage));
}

Routine MenuManager::LoadStage(int32_t stage) {
  co_await WaitSeconds{kLoadDelay};
  // The stage number doubles as the scene's number. The wait before it gives the loading screen
  // time to show its bar filling.
  Engine::current().LoadSceneAsync(stage);
}

void MenuManager::openSettings() {
  // Settings and policy replace each other, so the two panels are not open together.
  Show(privacyPanel, false);
  Show(settingsPanel, true);
}

void MenuManager::closeSettings() { Show(settingsPanel, false); }

void MenuManager::openPolicy() {
  Show(settingsPanel, false);
  Show(privacyPanel, true);
}

void MenuManager::AcceptPP() {
  Show(settingsPanel, false);
  Show(privacyPanel, false);
  // OnStart hides the privacy panel as soon as this key exists, whatever its value.
  Prefs::SetInt(kPrivacyKey, 1);
  Prefs::Save();
}

// Nothing is stored, so declining does not keep the panel from showing at the next start.
void MenuManager::DeclinePP() {
  Show(settingsPanel, false);
  Show(privacyPanel, false);
  Application::Quit();
}

void MenuManager::audioOn() { Audio::SetVolume(1.0f); }
void MenuManager::audioOff() { Audio::SetVolume(0.0f); }

// Two numbers for one language: `language` is the localisation service's, `choice` the menu's own
// code, which ApplyStoredLanguage turns back into the first. An existing LocalizationPrefs hears
// of the change and stores the service's number under its own key.
void MenuManager::SetLanguageChoice(int language, int choice) {
  Localization::SetLanguage(language);
  Prefs::SetInt(kLanguageKey, choice);
  Prefs::Save();
}

void MenuManager::setEnglishLanguage() { SetLanguageChoice(Localization::kEnglish, kEnglishChoice); }
void MenuManager::setRussianLanguage() { SetLanguageChoice(Localization::kRussian, kRussianChoice); }

// Stages 1 and 2 are on the first page, 3 and 4 on the second. Only the arrow leading to the other
// page is usable, and that one pulses.
void MenuManager::ShowPage(bool second) {
  secondPage_ = second;
  SetUsable(nextButton, !second);
  SetUsable(prevButton, second);
  Show(Stage1Button, !second);
  Show(Stage2Button, !second);
  Show(Stage3Button, second);
  Show(Stage4Button, second);
  SetPulse(nextButton, !second);
  SetPulse(prevButton, second);
}

void MenuManager::next() { ShowPage(true); }
void MenuManager::previous() { ShowPage(false); }

void MenuManager::OpenFacebook() { Application::OpenURL(facebookUrl); }
void MenuManager::OpenSite() { Application::OpenURL(siteUrl); }
void MenuManager::Quit() { Application::Quit(); }

}  // namespace nk
