#pragma once
// The main menu scene as the game builds it, on an in-memory store that the test fills first.
// Relaunch() starts the game again on the same store, as the next launch of the app would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/MenuManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/UiControl.h"
#include "scenes/SceneCatalog.h"

namespace nk::testing {

class MenuFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  using Stored = std::vector<std::pair<std::string, int>>;

  explicit MenuFixture(const Stored& stored = {}) {
    for (const auto& [key, value] : stored) store.SetInt(key, value);
    Launch();
  }
  // A new engine starts the process state afresh (English, no stage chosen), as a new launch does.
  void Relaunch() {
    engine_.reset();
    Launch();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame(kFrame);
  }
  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  MenuManager& menu() { return *MenuManager::_instance; }

  UiControl* Control(const std::string& name) { return UiControl::Find(scene(), name); }
  bool Visible(const std::string& name) {
    UiControl* c = Control(name);
    return c != nullptr && c->visible();
  }
  bool Usable(const std::string& name) {
    UiControl* c = Control(name);
    return c != nullptr && c->clickable();
  }
  std::string TextOf(const std::string& name) {
    UiControl* c = Control(name);
    return c != nullptr ? c->text() : "";
  }
  // A tap on the control through the input path, then one frame.
  void Click(const std::string& name) {
    UiControl* c = Control(name);
    ASSERT_NE(c, nullptr) << name;
    ASSERT_TRUE(c->clickable()) << name;
    const Vec2 at = c->ScreenCentre();
    Input::PointerDown(0, at);
    Input::PointerUp(0, at);
    Frames(1);
  }

  MemoryStore store;

 private:
  void Launch() {
    engine_ = std::make_unique<Engine>(store);
    RegisterScenes(*engine_);
    engine_->LoadScene(0);
    Frames(1);
  }

  std::unique_ptr<Engine> engine_;
};

}  // namespace nk::testing
