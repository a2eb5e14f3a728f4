#pragma once
// The night's wave: sized from the day number, with boss nights and their warnings, released one
// zombie at a time at random spawn points. Keeps the list of living zombies that towers, soldiers,
// the clock and the game controller walk through, shows the kill counter, ends the wave when its
// last zombie dies, and opens the next stage when night 100 falls on stages 1 to 3.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ZombieHorde.h"
#include "enemies/EnemyType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class Enemy;
class Text;

class EnemySpawner : public Behaviour<EnemySpawner>, public ZombieHorde {
 public:
  static inline EnemySpawner* _instance = nullptr;

  // Roles of the spawn table's rows.
  static constexpr int kOrdinaryRows = 3;
  static constexpr int kBigBossRow = 3;
  static constexpr int kBabyBossRow = 4;
  static constexpr int kMinRows = 5;
  // Ordinary nights grow by three zombies a day up to this many.
  static constexpr int32_t kMaxWave = 170;
  static constexpr int32_t kFirstWave = 10;
  // Health of a released zombie never starts above this (before its kind's own factor).
  static constexpr int32_t kMaxBaseHp = 1000;
  // The night that opens the next stage.
  static constexpr int32_t kUnlockWave = 100;
  static constexpr float kClearedMultiplier = 20.0f;

  std::vector<EnemyType> enemyTypes;
  // Living released zombies, in release order. Each removes itself when it dies.
  std::vector<Ref<Enemy>> enemies;
  Ref<GameObject> enemiesParent;
  float timeBetweenSpawns = 0.0f;
  int32_t enemiesToSpawn = 0;
  int32_t destroyedEnemies = 0;
  Ref<Text> enemyCount;
  std::vector<Ref<GameObject>> spawnPoints;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Starts the wave routine of the clock's current day.
  void StartWave();
  // The clock's and the controller's calls on the zombies.
  void StartNight() override;
  void BurnAll() override;
  void KillAllUnder(GameObject& container) override;
  void SetZombiesEnabled(bool enabled) override;
  void SetSpawningEnabled(bool enabled) override;
  // A weighted draw among rows 0 to `max` − 1; 0 when nothing matches.
  int GetRandom(int max) const;
  // Base health of a zombie of wave `waveNum` with health factor `multiplier`.
  static int GetHp(int waveNum, float multiplier);
  // Called once by a dying zombie.
  void EnemyDestroyed(Enemy* e);

  // "Level N unlocked" keys, by the stage that opens them (stages 1 to 3).
  static std::string UnlockKey(int stage);

 private:
  Routine SpawnWave();
  bool CanRelease() const;
  static void ShowBossWarning(int waveNum);
  void SizeWave(int waveNum);
  // The row every release of this night uses, or -1 when each release draws its own.
  int NightRow(int waveNum);
  void Release(int row, int waveNum);
  void ShowCounter();
};

}  // namespace nk
