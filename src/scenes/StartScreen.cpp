#include "scenes/StartScreen.h"

#include <array>
#include <string>

#include "core/SoundManager.h"
#include "frontend/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UiControl.h"
#include "scenes/Assets.h"
#include "scenes/StageScene.h"
#include "scenes/UiKit.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

struct StageCard {
  const char* title;
  const char* blurb;
  Color tint;
};

constexpr std::array<StageCard, 4> kStages = {{
    {"Plains", "Green fields and quiet rivers", {0.36f, 0.62f, 0.30f, 1.0f}},
    {"Desert", "Dry ground under a burning sun", {0.80f, 0.62f, 0.32f, 1.0f}},
    {"Island", "A shore ringed by deep water", {0.25f, 0.55f, 0.72f, 1.0f}},
    {"Village", "Ice, snow and frozen peaks", {0.70f, 0.82f, 0.92f, 1.0f}},
}};

UiLabelStyle Style(float size, Color color, bool bold) {
  UiLabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  return style;
}

void BuildCard(Scene& scene, GameObject& parent, int n) {
  const StageCard& stage = kStages[static_cast<size_t>(n - 1)];
  // Each card keeps a quarter of the screen's width, so the row fits the narrowest screen.
  const float anchorX = (static_cast<float>(n) - 0.5f) / 4.0f;
  GameObject& card = ui::Panel(scene, parent, "StageCard" + std::to_string(n),
                               Centred({anchorX, 0.5f}, {0.0f, -40.0f}, {220.0f, 360.0f}), ui::kWood, 22.0f);
  // The picture leaves room under the blurb for two buttons: Continue over Play.
  const UiPlace picture{{0.5f, 1.0f}, {0.0f, -16.0f}, {192.0f, 106.0f}};
  ui::Panel(scene, card, "Picture", picture, stage.tint, 16.0f, false);
  Text& number = ui::Label(scene, card, "", picture, Style(64.0f, {1.0f, 1.0f, 1.0f, 0.85f}, true));
  number.text = std::to_string(n);
  ui::Caption(scene, card, stage.title, {{0.5f, 1.0f}, {0.0f, -128.0f}, {204.0f, 40.0f}}, Style(32.0f, ui::kGold, true));
  Text& blurb = ui::Caption(scene, card, stage.blurb, {{0.5f, 1.0f}, {0.0f, -170.0f}, {200.0f, 52.0f}},
                            Style(18.0f, ui::kParchment, false));
  blurb.wrap = true;
  // Beside a saved run, the fresh start says that it is one.
  const bool saved = Prefs::HasKey(StageKeys::SaveMarkerKey(n));
  ui::TextButton(scene, card, "menu.new." + std::to_string(n), saved ? "New game" : "Play",
                 {{0.5f, 0.0f}, {0.0f, 20.0f}, {180.0f, 54.0f}}, ui::kGreenButton, [n] { StartStageFresh(n); });
  if (saved) {
    ui::TextButton(scene, card, "menu.continue." + std::to_string(n), "Continue",
                   {{0.5f, 0.0f}, {0.0f, 80.0f}, {180.0f, 54.0f}}, ui::kBlueButton, [n] { ContinueStage(n); });
  }
}

}  // namespace

// The line under the cards that says why a stage cannot start.
constexpr const char* kRefusalControl = "menu.message";

namespace {

// False, with the reason on the start screen, when the stage's data does not load.
bool StageCanStart(int n) {
  const std::string error = CheckStageData(n, AssetsFolder());
  if (error.empty()) return true;
  Log::Error("stage {} cannot start: {}", n, error);
  Scene& scene = Engine::current().scene();
  if (UiControl* line = UiControl::Find(scene, kRefusalControl)) {
    line->gameObject().SetActive(true);
    line->gameObject().GetComponent<Text>()->text = Localization::Translate("This stage cannot start: ") + error;
  }
  return false;
}

}  // namespace

void StartStageFresh(int n) {
  if (!StageCanStart(n)) return;
  MenuManager::SelectStage(n);
  // A fresh start ends the stage's saved run (the other stages keep theirs).
  Prefs::DeleteKey(StageKeys::SaveMarkerKey(n));
  Engine::current().LoadScene(n);
}

void ContinueStage(int n) {
  if (!StageCanStart(n)) return;
  MenuManager::SelectStage(n);
  // The stage's save store restores the run once the scene's first frame is over.
  Engine::current().LoadScene(n);
}

void BuildStartScreen(Scene& scene) {
  SoundManager::Build(scene);
  scene.CreateObject("Main Camera").AddComponent<Camera>();
  GameObject& canvas = ui::ScreenCanvas(scene, "StartCanvas", 0);
  ui::Cover(scene, canvas, "Backdrop", {0.09f, 0.10f, 0.17f, 1.0f}, false);
  ui::Panel(scene, canvas, "Horizon", {{0.5f, 0.0f}, {0.0f, 90.0f}, {1280.0f, 180.0f}}, {0.16f, 0.13f, 0.20f, 1.0f},
            0.0f, false);
  ui::Sprite(scene, canvas, "Moon", "ui.white.circle", {{0.85f, 0.85f}, {}, {120.0f, 120.0f}}).color = {
      0.96f, 0.93f, 0.78f, 1.0f};
  ui::Label(scene, canvas, "", {{0.5f, 1.0f}, {0.0f, -36.0f}, {900.0f, 110.0f}}, Style(92.0f, ui::kGold, true)).text =
      "NIGHTKEEP";
  ui::Caption(scene, canvas, "Build by day. Survive the night.", {{0.5f, 1.0f}, {0.0f, -146.0f}, {900.0f, 40.0f}},
              Style(28.0f, ui::kParchment, false));
  for (int n = 1; n <= 4; ++n) BuildCard(scene, canvas, n);
  Text& best = ui::Label(scene, canvas, "menu.maxDays", {{0.5f, 0.0f}, {0.0f, 44.0f}, {600.0f, 36.0f}},
                         Style(26.0f, ui::kParchment, true));
  Text& refusal = ui::Label(scene, canvas, kRefusalControl, {{0.5f, 0.0f}, {0.0f, 92.0f}, {920.0f, 30.0f}},
                            Style(18.0f, {1.0f, 0.45f, 0.4f, 1.0f}, true));
  refusal.wrap = true;
  refusal.gameObject().SetActive(false);
  best.text = Localization::Translate("Max days survived: ") + std::to_string(Prefs::GetInt(DayNightManager::kMaxDaysKey, 0));
}

}  // namespace nk
