/*
 * Builds a scene with the core managers on one object and wires them to bare widgets, then runs
 * one frame so a case starts with a running game. Cases change state through the manager
 * accessors, advance it with Frames or Seconds, and read the result from the public widget
 * pointers or the store. The store is filled before the scene loads, since the managers take their
 * starting values from it.
 */
#pragma once
// A fresh engine and a small stage-like scene: the managers of the game core with the widgets
// and tagged objects they drive, and no map, zombies or hero.
#include <functional>

#include "ads/Ads.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "frontend/MenuManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "world/DayNightManager.h"

namespace nk::testing {

class CoreFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // `seed` fills the store before the scene starts (a returning player, stored tokens).
  explicit CoreFixture(std::function<void(MemoryStore&)> seed = {}) : engine_(store_) {
    // Seeding must come before LoadScene: stored tokens or a finished tutorial written later would
    // miss the start of the scene.
    if (seed) seed(store_);
    // The builder keeps a pointer to this fixture, so the fixture must stay where it was
    // constructed.
    engine_.RegisterScene(1, [this](Scene& s) { Build(s); });
    engine_.LoadScene(1);
    engine_.RunFrame(kFrame);
  }

  // Passing 0 seconds runs the frame logic without moving the clock, which lets a case test an
  // exact time.
  void Frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(seconds);
  }
  // Runs frames until `seconds` of game time have passed at time scale 1.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  Scene& scene() { return engine_.scene(); }
  MemoryStore& store() { return store_; }
  // The manager accessors read static instances, not this fixture's own engine. With two fixtures
  // alive, both return the same objects.
  GameManager& game() { return *GameManager::_instance; }
  CurrencyManager& ledger() { return *CurrencyManager::_instance; }
  DayNightManager& clock() { return *DayNightManager::_instance; }
  MessageHandler& toast() { return *MessageHandler::_instance; }
  Ads& ads() { return *Ads::_instance; }

  // These pointers are filled by Build and refer to objects created in the scene, so they are
  // usable only as long as that scene exists.
  Text* wood = nullptr;
  Text* tokensBadge = nullptr;
  Text* day = nullptr;
  Text* message = nullptr;
  Image* band = nullptr;
  Image* fog = nullptr;
  Button* speed = nullptr;
  GameObject* buildBar = nullptr;
  GameObject* pauseMenu = nullptr;
  GameObject* gameOverWindow = nullptr;
  GameObject* offer = nullptr;

 private:
  template <class T>
  T& Widget(Scene& s, const char* name) {
    return s.CreateObject(name).AddComponent<T>();
  }

  void Build(Scene& s) {
    SoundManager::Build(s);
    GameObject& managers = s.CreateObject("Managers");
    GameManager& g = managers.AddComponent<GameManager>();
    CurrencyManager& c = managers.AddComponent<CurrencyManager>();
    DayNightManager& d = managers.AddComponent<DayNightManager>();
    MessageHandler& m = managers.AddComponent<MessageHandler>();
    managers.AddComponent<Ads>();
    wood = &Widget<Text>(s, "wood");
    tokensBadge = &Widget<Text>(s, "badge");
    c.woodText = wood;
    c.tokensInShieldText = tokensBadge;
    day = &Widget<Text>(s, "day");
    d.dayNumText = day;
    fog = &Widget<Image>(s, "fog");
    d.fogImage = fog;
    speed = &Widget<Button>(s, "speed");
    d.speedButton = speed;
    d.dayNightTransform = &s.CreateObject("dial");
    buildBar = &s.CreateObject("BuildBar");
    // Unlike the other widgets, the build bar is not assigned to a manager field; the tag is what
    // links it to the code that hides it at night.
    buildBar->SetTag("BuildBar");
    message = &Widget<Text>(s, "toast");
    band = &Widget<Image>(s, "band");
    m.messageText = message;
    m.backgroundImage = band;
    pauseMenu = &Hidden(s, "PauseMenu");
    gameOverWindow = &Hidden(s, "GameOverWindow");
    offer = &s.CreateObject("Offer");
    offer->AddComponent<Button>();  // the second-chance offer
    g.pauseMenu = pauseMenu;
    g.gameOverWindow = gameOverWindow;
    g.ad = offer;
  }

  // Starts the object inactive, so a case that later finds it active knows that the game opened
  // it.
  static GameObject& Hidden(Scene& s, const char* name) {
    GameObject& o = s.CreateObject(name);
    o.SetActive(false);
    return o;
  }

  // The store is declared before the engine because the engine is constructed with it and, being
  // destroyed first, never outlives it.
  MemoryStore store_;
  Engine engine_;
};

}  // namespace nk::testing
