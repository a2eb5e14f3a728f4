#pragma once
// A fresh engine drawn by the real SDL renderer into an off-screen 1280×720 window (ctest runs
// with SDL_VIDEODRIVER=offscreen), with a main camera and a screen canvas, helpers to place
// sprites and interface pieces, and read-back of the drawn frame.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "art/SpriteAtlas.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MemoryStore.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/Assets.h"

namespace nk::testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Pixel (x, y) of a captured frame, y counted from the bottom like screen coordinates.
inline Rgb At(const sdl::Pixels& p, int x, int y) {
  const size_t i = (static_cast<size_t>(p.height - 1 - y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 3;
  return {p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class RenderFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1.0f};

  static const art::SpriteAtlas& Atlas() {
    static const art::SpriteAtlas atlas = art::SpriteAtlas::Build();
    return atlas;
  }

  explicit RenderFixture(std::function<void(Scene&, RenderFixture&)> build = {})
      : window_(Window()), renderer_(window_->renderer(), [] { return Atlas().Sheet(); }, sdl::SdlRenderer::DefaultFontFolders(AssetsFolder())),
        engine_(store_) {
    window_->SyncScreenSize();
    engine_.RegisterScene(0, [this, build](Scene& s) {
      camera = &s.CreateObject("Main Camera").AddComponent<Camera>();
      camera->backgroundColor = kBackground;
      GameObject& root = s.CreateObject("Canvas");
      root.AddComponent<RectTransform>();
      canvas = &root.AddComponent<Canvas>();
      if (build) build(s, *this);
    });
    engine_.LoadScene(0);
    engine_.SetRenderer(&renderer_);
  }
  ~RenderFixture() { engine_.SetRenderer(nullptr); }

  Scene& scene() { return engine_.scene(); }
  sdl::SdlRenderer& renderer() { return renderer_; }
  // Runs `n` frames and reads the last one back.
  sdl::Pixels Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
    return sdl::Screenshot::Capture(window_->renderer());
  }

  // A sprite of `size` world units centred on `at`.
  SpriteRenderer& Sprite(Scene& s, const std::string& id, Vec2 at, Vec2 size, int order = 0) {
    GameObject& o = s.CreateObject(id);
    o.transform().SetPosition(at);
    SpriteRenderer& sr = o.AddComponent<SpriteRenderer>(id, size);
    sr.sortingOrder = order;
    return sr;
  }
  // An image tied to the centre of the screen canvas, offset by `at` canvas units.
  Image& Piece(Scene& s, Vec2 at, Vec2 size, Color color, GameObject* parent = nullptr) {
    GameObject& o = s.CreateObject("piece", parent != nullptr ? parent : &canvas->gameObject());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, at, size);
    return o.AddComponent<Image>(color);
  }
  Text& Label(Scene& s, Vec2 at, Vec2 size, const std::string& text, float fontSize) {
    GameObject& o = s.CreateObject("label", &canvas->gameObject());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, at, size);
    Text& t = o.AddComponent<Text>(text);
    t.fontSize = fontSize;
    return t;
  }

  Camera* camera = nullptr;
  Canvas* canvas = nullptr;

 private:
  // One session and window for the whole test program: SDL starts once.
  static sdl::SdlWindow* Window() {
    static const bool offscreen = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    static sdl::SdlSession session;
    static_cast<void>(offscreen);
    static sdl::SdlWindow window(sdl::WindowOptions{});
    return &window;
  }

  sdl::SdlWindow* window_;
  sdl::SdlRenderer renderer_;
  MemoryStore store_;
  Engine engine_;
};

}  // namespace nk::testing
