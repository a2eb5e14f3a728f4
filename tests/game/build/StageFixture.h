#pragma once
// A whole stage scene, built as the game builds it, for the flows that need the real map and
// templates: the store says the tutorial is done, so the clock runs and every button is usable.
#include <string>

#include "buildings/Building.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "frontend/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/UiControl.h"
#include "progression/Tutorial.h"
#include "scenes/StageScene.h"
#include "world/BuildingButton.h"
#include "world/BuildingManager.h"

namespace nk::testing {

class StageFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit StageFixture(int stage, bool tutorialDone = true) : engine_(store_) {
    Input::Reset();
    if (tutorialDone) store_.SetInt(Tutorial::kDoneKey, 1);
    MenuManager::stageNumber = stage;
    engine_.RegisterScene(stage, [stage](Scene& s) { BuildStageScene(s, stage, NK_TEST_ASSETS); });
    engine_.LoadScene(stage);
    Frames(2);
  }
  ~StageFixture() { Input::Reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
  }
  Vec2 ScreenOf(Vec2 world) { return Camera::main(scene())->WorldToScreen(world); }
  // Press and release at a world point in one frame.
  void Tap(Vec2 world) {
    const Vec2 s = ScreenOf(world);
    Input::PointerMove(0, s);
    Input::PointerDown(0, s);
    Input::PointerUp(0, s);
    Frames(1);
  }
  // Press and release on a named control; false when it is hidden or unusable.
  bool Click(const std::string& name) {
    UiControl* control = UiControl::Find(scene(), name);
    if (control == nullptr || !control->clickable()) return false;
    const Vec2 c = control->ScreenCentre();
    Input::PointerMove(0, c);
    Input::PointerDown(0, c);
    Input::PointerUp(0, c);
    Frames(1);
    return true;
  }
  void Build(BuildingType type, Vec2 world) {
    Click("build." + std::string(ToString(type)));
    Tap(world);
  }

  Scene& scene() { return engine_.scene(); }
  MemoryStore& store() { return store_; }
  GameManager& game() { return *GameManager::_instance; }
  CurrencyManager& ledger() { return *CurrencyManager::_instance; }
  BuildingButton& button(BuildingType type) { return *game().GetBuildingButton(type); }
  Building* placed(size_t i) {
    return i < game().allPlacedBuildings.size() ? game().allPlacedBuildings[i].Get() : nullptr;
  }

 private:
  MemoryStore store_;
  Engine engine_;
};

}  // namespace nk::testing
