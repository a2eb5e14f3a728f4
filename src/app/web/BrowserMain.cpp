// Nightkeep in a browser page. The page's animation frame drives everything: first the start-up
// steps, one a frame, so the loading screen shows between them (the stored data coming in from
// IndexedDB, the sprites, the sounds, the first scene), then one game frame each. The page calls
// back in when it is hidden, to store the game at once, and its tests read the controls and map
// points through the same names the sim uses.
#include <emscripten.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/WindowGame.h"
#include "core/GameManager.h"
#include "enemies/EnemySpawner.h"
#include "hero/Joystick.h"
#include "hero/PlayerMovement.h"
#include "hero/ShooterJoystick.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/UiControl.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/web/BrowserStorage.h"
#include "world/DayNightManager.h"

namespace {

enum class Step { kStoredData, kSprites, kSounds, kFirstScene, kPlaying };

struct Page {
  nk::WindowGame game{nk::sdl::WindowOptions{}};
  Step step = Step::kStoredData;
  std::unique_ptr<nk::sdl::SdlFrameLoop> loop;
  nk::sdl::LoopOptions loopOptions;
  int frame = 0;
  std::string reply;  // the text the last page call answered, kept alive for the page to read
};

Page* page = nullptr;

// clang-format off
// The page learns how the game is doing from events on its document.
EM_JS(void, Tell, (const char* event, const char* detail), {
  document.dispatchEvent(new CustomEvent(UTF8ToString(event), {detail: UTF8ToString(detail)}));
});

EM_JS(void, StoreWhenHidden, (), {
  const hidden = () => Module._nk_web_page_hidden();
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
});
// clang-format on

void Fail(const std::string& why) {
  Tell("nightkeep-failed", why.c_str());
  emscripten_cancel_main_loop();
}

void Start() {
  nk::WindowGame& game = page->game;
  switch (page->step) {
    case Step::kStoredData:
      if (!nk::web::BrowserStorage::Ready()) return;
      game.ShowLoading(0.1f);
      page->step = Step::kSprites;
      return;
    case Step::kSprites:
      if (!game.MakeSprites()) return Fail(game.error());
      game.ShowLoading(0.6f);
      page->step = Step::kSounds;
      return;
    case Step::kSounds:
      game.UseSounds(nk::art::SoundBank());
      game.ShowLoading(0.9f);
      page->step = Step::kFirstScene;
      return;
    case Step::kFirstScene:
      game.Boot(nk::RuntimeOptions{});
      page->loop = std::make_unique<nk::sdl::SdlFrameLoop>(game.engine(), game.window(), game.renderer());
      page->loopOptions.paced = false;
      page->step = Step::kPlaying;
      Tell("nightkeep-started", "");
      return;
    case Step::kPlaying: return;
  }
}

void AnimationFrame() {
  if (page->step != Step::kPlaying) return Start();
  if (!page->loop->Frame(page->loopOptions, ++page->frame)) {
    emscripten_cancel_main_loop();
    Tell("nightkeep-ended", "");
  }
}

bool Playing() { return page != nullptr && page->step == Step::kPlaying; }

// A screen pixel as a point on the page, from the canvas's top-left corner.
nlohmann::json PagePoint(nk::Vec2 pixel) {
  const nk::Vec2 point = page->game.window().PixelToPoint(pixel);
  return {point.x, point.y};
}

// Where a stick sits on the page: its centre and the point a full deflection to the right reaches.
nlohmann::json StickPlace(const nk::Joystick* stick) {
  if (stick == nullptr) return nullptr;
  return {{"visible", stick->gameObject().activeInHierarchy()},
          {"at", PagePoint(stick->ScreenPointFor({0.0f, 0.0f}))},
          {"edge", PagePoint(stick->ScreenPointFor({1.0f, 0.0f}))},
          {"input", {stick->input.x, stick->input.y}}};
}

// What touch did to the run, for the page's tests: the hero and its sticks, the view's zoom, the
// clock and the night's zombies.
nlohmann::json PlayState(nk::Scene& scene) {
  nlohmann::json play = nlohmann::json::object();
  if (const auto* hero = scene.FindObjectOfType<nk::PlayerMovement>()) {
    const nk::Vec2 at = hero->transform().position();
    play["hero"] = {at.x, at.y};
    play["sticks"] = {{"move", StickPlace(hero->joystick.Get())}, {"aim", StickPlace(hero->shooterJoystick.Get())}};
  }
  if (const nk::Camera* camera = nk::Camera::main(scene)) play["zoom"] = camera->orthographicSize;
  if (const nk::DayNightManager* clock = nk::DayNightManager::_instance) {
    play["day"] = clock->dayNum;
    play["time"] = clock->time;
    play["night"] = clock->isNight;
  }
  if (const nk::EnemySpawner* spawner = nk::EnemySpawner::_instance) play["zombies"] = spawner->enemies.size();
  if (const nk::GameManager* game = nk::GameManager::_instance) play["kills"] = game->stats.zombiesKilled;
  return play;
}

const char* Reply(const nlohmann::json& value) {
  page->reply = value.dump();
  return page->reply.c_str();
}

}  // namespace

extern "C" {

// The page is being hidden (another app, a closed tab): the browser may never show it again, so
// the store is flushed, and copied to IndexedDB, now.
EMSCRIPTEN_KEEPALIVE void nk_web_page_hidden() {
  if (Playing()) nk::Prefs::Save();
}

// {"ui":[{"name","visible","interactable","text","at":[x,y]}…],"prefs":{…},"play":{…}}, or {}
// before the game plays: the named controls with where a tap reaches each, the stored values, and
// the run's state (PlayState).
EMSCRIPTEN_KEEPALIVE const char* nk_web_report() {
  if (!Playing()) return Reply(nlohmann::json::object());
  nk::Scene& scene = nk::Engine::current().scene();
  nlohmann::json ui = nlohmann::json::array();
  for (const nk::UiControl* control : nk::UiControl::All(scene)) {
    ui.push_back({{"name", control->controlName}, {"visible", control->visible()},
                  {"interactable", control->interactable()}, {"text", control->text()},
                  {"at", PagePoint(control->ScreenCentre())}});
  }
  nlohmann::json prefs = nlohmann::json::object();
  for (const nk::StoredEntry& entry : nk::Engine::current().store().All()) {
    std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
  }
  return Reply({{"ui", ui}, {"prefs", prefs}, {"play", PlayState(scene)}});
}

// Where on the page the world point (x, y) shows now, as [x, y]; null without a camera.
EMSCRIPTEN_KEEPALIVE const char* nk_web_world_point(float x, float y) {
  const nk::Camera* camera = Playing() ? nk::Camera::main(nk::Engine::current().scene()) : nullptr;
  if (camera == nullptr) return Reply(nullptr);
  return Reply(PagePoint(camera->WorldToScreen({x, y})));
}

}  // extern "C"

int main() {
  page = new Page();  // lives as long as the page: the browser owns the loop from here on
  if (!page->game.ok()) {
    Fail(page->game.error());
    return 1;
  }
  page->game.ShowLoading(0.0f);
  nk::web::BrowserStorage::Mount(nk::Application::DefaultDataFolder());
  StoreWhenHidden();
  emscripten_set_main_loop(AnimationFrame, 0, 1);
  return 0;
}
