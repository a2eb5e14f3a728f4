#pragma once
// A fresh engine and scene for interface tests, with a main camera and a screen overlay canvas,
// and helpers to add elements and drive the pointer through the real input path.
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/MemoryStore.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace nk::testing {

class UiFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The engine starts on the default screen; the fixture then draws to `screen`, as a window would.
  explicit UiFixture(std::function<void(Scene&)> build = {}, Vec2 screen = {1280, 720}) : engine_(store_) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    engine_.RegisterScene(0, [this, build](Scene& s) {
      GameObject& cam = s.CreateObject("Main Camera");
      camera = &cam.AddComponent<Camera>();
      GameObject& root = s.CreateObject("Canvas");
      root.AddComponent<RectTransform>();
      canvas = &root.AddComponent<Canvas>();
      if (build) build(s);
    });
    engine_.LoadScene(0);
  }
  Scene& scene() { return engine_.scene(); }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
  }

  // A hit-testable element under `parent` (the canvas when null), tied to one point of it.
  GameObject& Element(Scene& s, std::string name, Vec2 anchoredPos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = s.CreateObject(std::move(name), parent != nullptr ? parent : &canvas->gameObject());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, anchoredPos, size);
    o.AddComponent<Image>();
    return o;
  }

  Camera* camera = nullptr;
  Canvas* canvas = nullptr;

 private:
  MemoryStore store_;
  Engine engine_;
};

}  // namespace nk::testing
