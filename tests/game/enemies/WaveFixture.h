#pragma once
// A small stage for the enemy tests: the run's managers, the "Enemies" and "DeathFX" containers,
// one spawn point, the kill counter, the night-cleared banner and a five-row spawn table whose
// templates are named after their rows ("row0" .. "row4").
#include <functional>
#include <string>
#include <vector>

#include "core/CurrencyManager.h"
#include "core/DestroyOnTime.h"
#include "core/GameManager.h"
#include "core/MessageHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/WaveManager.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "progression/Upgrades.h"
#include "scenes/PhysicsLayers.h"
#include "world/DayNightManager.h"
#include "support/PlainZombie.h"

namespace nk::testing {

class WaveFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kRows = 5;
  inline static const Vec2 kSpawnPoint{10.0f, 0.0f};

  // `extra` adds objects to the scene before it starts.
  explicit WaveFixture(std::function<void(Scene&)> extra = {}) : engine_(store_) {
    Random::Seed(7);
    Time::SetTimeScale(1.0f);
    engine_.RegisterScene(1, [this, extra](Scene& s) {
      Build(s);
      if (extra) extra(s);
    });
    engine_.LoadScene(1);
  }

  Scene& scene() { return engine_.scene(); }
  MemoryStore& store() { return store_; }
  EnemySpawner& spawner() { return *EnemySpawner::_instance; }
  DayNightManager& clock() { return *DayNightManager::_instance; }
  GameManager& game() { return *GameManager::_instance; }
  Upgrades& upgrades() { return *Upgrades::_instance; }
  Text& counter() { return *spawner().enemyCount; }
  GameObject& banner() { return *WaveManager::_instance->victoryWindow; }
  const GameObject& rowTemplate(int row) { return *spawner().enemyTypes[static_cast<size_t>(row)].template_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // The middle of a night that has already fallen (no nightfall, no daybreak in the next frames).
  void Night() {
    clock().time = 200.0f;
    clock().isNight = true;
  }

  // Texts of the messages shown since the last call.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const ShownMessage& m : MessageHandler::_instance->TakeShown()) texts.push_back(m.text);
    return texts;
  }

  // A zombie of `row` standing at `at`, started with `hp` base health (as the spawner would set it).
  Enemy& Zombie(Vec2 at, float hp = 100.0f, int row = 0) {
    GameObject* z = scene().Instantiate(rowTemplate(row), at);
    Enemy* e = z->GetComponent<Enemy>();
    e->hp = hp;
    return *e;
  }

 private:
  void Build(Scene& s) {
    layers::ApplyCollisionMatrix(s.physics());
    GameObject& managers = s.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    managers.AddComponent<CurrencyManager>();
    managers.AddComponent<DayNightManager>();
    managers.AddComponent<MessageHandler>();
    managers.AddComponent<Upgrades>();
    EnemySpawner& spawner = managers.AddComponent<EnemySpawner>();
    WaveManager& waves = managers.AddComponent<WaveManager>();
    s.CreateObject("Enemies").SetTag("Enemies");
    s.CreateObject("DeathFX").SetTag("DeathFX");
    GameObject& point = s.CreateObject("SpawnPoint");
    point.transform().SetPosition(kSpawnPoint);
    spawner.spawnPoints.emplace_back(&point);
    spawner.enemyCount = &s.CreateObject("Counter").AddComponent<Text>();
    GameObject& banner = s.CreateObject("Banner");
    banner.SetActive(false);
    waves.victoryWindow = &banner;
    GameObject& effect = s.CreateTemplate("Effect");
    effect.AddComponent<DestroyOnTime>(0.5f);
    for (int row = 0; row < kRows; ++row) spawner.enemyTypes.push_back({&PlainZombieTemplate(s, "row" + std::to_string(row), 1.0f, effect), 50, 50 * row});
  }

  MemoryStore store_;
  Engine engine_;
};

}  // namespace nk::testing
