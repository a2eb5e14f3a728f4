#pragma once
// A whole stage scene, built as the game builds it, for the flows that need the real map and
// templates: the store says the tutorial is done, so the clock runs and every button is usable.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "MapSpots.h"
#include "buildings/Building.h"
#include "buildings/BuildingButton.h"
#include "buildings/BuildingManager.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "frontend/MenuManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/UiControl.h"
#include "progression/Tutorial.h"
#include "scenes/StageScene.h"
#include "world/Tile.h"

namespace nk::testing {

class StageFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Objects a case adds to the stage scene as it is built (stand-ins for outside services).
  using Extras = std::function<void(Scene&)>;

  // `stored` is in the store before the stage starts (a saved run to continue, say).
  explicit StageFixture(int stage, bool tutorialDone = true, const std::vector<StoredEntry>& stored = {},
                        Extras extras = {})
      : engine_(store_) {
    for (const StoredEntry& e : stored) {
      std::visit([&](const auto& v) { Store(e.key, v); }, e.value);
    }
    if (tutorialDone) store_.SetInt(Tutorial::kDoneKey, 1);
    MenuManager::stageNumber = stage;
    engine_.RegisterScene(stage, [stage, extras](Scene& s) {
      BuildStageScene(s, stage, NK_TEST_ASSETS);
      if (extras) extras(s);
    });
    engine_.LoadScene(stage);
    Frames(2);
    spots_.emplace(scene());
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
  }
  Vec2 ScreenOf(Vec2 world) { return Camera::main(scene())->WorldToScreen(world); }
  // Puts the hero (and with it the camera) a little below `world`, so the point is on screen and
  // clear of the joysticks.
  void WalkTo(Vec2 world) {
    game().player->transform().SetPosition(world + Vec2{0.0f, -2.0f});
    Frames(30);
  }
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
  // Builds with the hero walked close first, so the spot is on screen and clear of the HUD.
  void BuildNear(BuildingType type, Vec2 world) {
    WalkTo(world);
    Build(type, world);
  }

  void Store(const std::string& key, int32_t v) { store_.SetInt(key, v); }
  void Store(const std::string& key, float v) { store_.SetFloat(key, v); }
  void Store(const std::string& key, const std::string& v) { store_.SetString(key, v); }

  Scene& scene() { return engine_.scene(); }
  MemoryStore& store() { return store_; }
  GameManager& game() { return *GameManager::_instance; }
  CurrencyManager& ledger() { return *CurrencyManager::_instance; }
  BuildingButton& button(BuildingType type) { return *BuildingButton::OfType(type); }
  // Where the flows build on this stage, read off its map as the stage opens.
  const MapSpots& spots() const { return *spots_; }
  Building* placed(size_t i) {
    return i < game().allPlacedBuildings.size() ? game().allPlacedBuildings[i].Get() : nullptr;
  }

 private:
  MemoryStore store_;
  Engine engine_;
  std::optional<MapSpots> spots_;
};

}  // namespace nk::testing
