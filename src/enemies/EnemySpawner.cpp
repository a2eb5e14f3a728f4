/*
 * Turns the day number into a wave and tracks it until its last zombie is gone. SpawnWave checks
 * the table, settles size, interval and row choice, then releases zombies one by one with a wait
 * after each. SizeWave has to run before NightRow, which overwrites the size on boss nights.
 * Release fills the list that EnemyDestroyed shrinks, and EnemyDestroyed weighs its kill count
 * against enemiesToSpawn to decide when the night is cleared.
 */
#include "enemies/EnemySpawner.h"

#include <algorithm>
#include <array>

#include "core/HandleParts.h"
#include "core/MessageColors.h"
#include "core/MessageHandler.h"
#include "enemies/Enemy.h"
#include "enemies/WaveManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

constexpr float kWarningSeconds = 2.0f;
constexpr float kUnlockSeconds = 4.0f;
constexpr int kNoFixedRow = -1;

int DayNumber() { return DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 1; }

}  // namespace

void EnemySpawner::OnCreate() {
  _instance = this;
  current = this;
}

void EnemySpawner::OnDestroy() {
  // Cleared only while they still point here, so a spawner that registered later keeps its place.
  if (_instance == this) _instance = nullptr;
  if (current == this) current = nullptr;
}

void EnemySpawner::StartNight() {
  if (WaveManager::_instance != nullptr) WaveManager::_instance->StartWave();
}

void EnemySpawner::BurnAll() {
  for (const Ref<Enemy>& ref : enemies) {
    if (Enemy* zombie = ref.Get()) StartRoutine(zombie->Burn(), &zombie->gameObject());
  }
}

void EnemySpawner::KillAllUnder(GameObject& container) {
  // A zombie that dies here may leave the container only at the end of the frame; the count is
  // read again at every step all the same.
  for (int i = 0; i < container.transform().childCount(); ++i) {
    GameObject* child = container.transform().child(i);
    if (Enemy* zombie = child != nullptr ? child->GetComponent<Enemy>() : nullptr) zombie->TakeDamage(zombie->hp + 1);
  }
}

void EnemySpawner::SetZombiesEnabled(bool enabled) {
  for (const auto& enemy : enemies) SetComponentEnabled(enemy, enabled);
}

void EnemySpawner::SetSpawningEnabled(bool enabled) { SetEnabled(enabled); }

void EnemySpawner::OnStart() {
  enemies.clear();
  SetObjectShown(enemyCount, false);
  enemiesParent = scene().FindWithTag("Enemies");
}

std::string EnemySpawner::UnlockKey(int stage) { return "lvl" + std::to_string(stage + 1) + "unlock"; }

void EnemySpawner::StartWave() { StartRoutine(SpawnWave()); }

Routine EnemySpawner::SpawnWave() {
  if (!CanRelease()) co_return;
  const int waveNum = DayNumber();
  ShowBossWarning(waveNum);
  SizeWave(waveNum);
  destroyedEnemies = 0;
  // Two rows on nights 1 and 2, then one more every third night up to the table's size. With five
  // rows, the interval shrinks from 0.54 s on night 1 to 0.45 s from night 9 on.
  const int maxEnemyType = std::min(waveNum / 3 + 2, static_cast<int>(enemyTypes.size()));
  timeBetweenSpawns = 0.6f - 0.03f * static_cast<float>(maxEnemyType);
  const int fixedRow = NightRow(waveNum);
  // Rows 3 and 4 hold the bosses, so ordinary draws stop at the first three rows.
  const int drawRows = std::min(maxEnemyType, kOrdinaryRows);
  // The bound is read again before each release.
  for (int i = 0; i < enemiesToSpawn; ++i) {
    Release(fixedRow != kNoFixedRow ? fixedRow : GetRandom(drawRows), waveNum);
    co_await WaitSeconds{timeBetweenSpawns};
  }
  co_await NextFrame{};
}

// The scene is expected to give five rows of zombie templates and a spawn point; without them a
// night passes with nothing released rather than failing.
bool EnemySpawner::CanRelease() const {
  // The size test comes first because begin() + kMinRows is valid only with that many rows; it
  // also covers the fixed boss rows 3 and 4.
  const bool rowsOk = enemyTypes.size() >= static_cast<size_t>(kMinRows) &&
                      std::all_of(enemyTypes.begin(), enemyTypes.begin() + kMinRows,
                                  [](const EnemyType& t) { return t.template_ && t.template_->GetComponent<Enemy>(); });
  const bool pointsOk = std::any_of(spawnPoints.begin(), spawnPoints.end(),
                                    [](const Ref<GameObject>& p) { return static_cast<bool>(p); });
  if (!rowsOk || !pointsOk) Log::Error("EnemySpawner: the spawn table needs five zombie rows and a spawn point");
  return rowsOk && pointsOk;
}

void EnemySpawner::ShowBossWarning(int waveNum) {
  static const std::array<const char*, 3> kWarnings = {"Big boss is coming in 3 nights!",
                                                       "Big boss is coming in 2 nights!",
                                                       "Big boss is coming in 1 night!"};
  const int kind = waveNum % 10;
  // Remainders 7, 8 and 9 pick entries 0, 1 and 2: night 17 announces the boss of night 20.
  if (kind >= 7) MessageHandler::Show(kWarnings[static_cast<size_t>(kind - 7)], kWarningSeconds, message_colors::kRed);
}

void EnemySpawner::SizeWave(int waveNum) {
  const int stage = Prefs::GetInt("stageNumber", 0);
  // This branch leaves enemiesToSpawn alone; NightRow sets it to 100 / 10 = 10 right afterwards.
  if (waveNum == kUnlockWave && stage >= 1 && stage <= 3) {
    // Night 100 opens the next stage at once, whatever becomes of this run.
    Prefs::SetInt(UnlockKey(stage), 1);
    Prefs::Save();
    MessageHandler::Show("Level " + std::to_string(stage + 1) + " unlocked!", kUnlockSeconds, message_colors::kGreen);
  } else if (waveNum == 1) {
    enemiesToSpawn = kFirstWave;
  } else {
    // Night 2 gives 16, night 53 gives 169, and the cap of 170 holds from night 54.
    enemiesToSpawn = std::min(3 * waveNum + 10, kMaxWave);
  }
}

// Boss nights set their size before ShowCounter, which prints it: night 30 brings 3 of row 3,
// night 15 brings 3 of row 4.
int EnemySpawner::NightRow(int waveNum) {
  switch (waveNum % 10) {
    case 0:
      enemiesToSpawn = waveNum / 10;
      ShowCounter();
      MessageHandler::Show("Big boss is coming", kWarningSeconds, message_colors::kRed);
      return kBigBossRow;
    case 5:
      enemiesToSpawn = waveNum / 5;
      ShowCounter();
      MessageHandler::Show("Baby boss is coming", kWarningSeconds, message_colors::kRed);
      return kBabyBossRow;
    default:
      ShowCounter();
      return kNoFixedRow;
  }
}

void EnemySpawner::ShowCounter() {
  if (Text* counter = enemyCount.Get()) counter->text = "0/" + std::to_string(enemiesToSpawn);
  SetObjectShown(enemyCount, true);
}

void EnemySpawner::Release(int row, int waveNum) {
  const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(spawnPoints.size())));
  GameObject* point = spawnPoints[pick].Get();
  // CanRelease asks for just one usable spawn point, so the drawn entry may be empty; the
  // container then takes its place.
  if (point == nullptr) point = enemiesParent.Get();
  const GameObject& tmpl = *enemyTypes[static_cast<size_t>(row)].template_;
  GameObject* zombie = point != nullptr ? scene().InstantiateUnder(tmpl, *point) : scene().Instantiate(tmpl);
  Enemy* enemy = zombie->GetComponent<Enemy>();
  enemy->hp = static_cast<float>(GetHp(waveNum, enemy->hpMultiplier));
  if (GameObject* container = enemiesParent.Get()) zombie->transform().SetParent(container, true);
  enemies.push_back(enemy);
}

// The first rows' `start` values must follow on from 0 without gaps for the weights to hold. With
// chances 50, 30, 20 and starts 0, 50, 80, a `max` of 2 sums to 80, and a draw of 60 falls in row
// 1 (50 to 79).
int EnemySpawner::GetRandom(int max) const {
  const int rows = std::min(max, static_cast<int>(enemyTypes.size()));
  int sum = 0;
  for (int i = 0; i < rows; ++i) sum += enemyTypes[static_cast<size_t>(i)].chance;
  const int r = Random::Range(0, sum);
  for (int i = 0; i < rows; ++i) {
    const EnemyType& t = enemyTypes[static_cast<size_t>(i)];
    if (t.start <= r && r < t.start + t.chance) return i;
  }
  return 0;
}

int EnemySpawner::GetHp(int waveNum, float multiplier) {
  // Single precision, in exactly this order: wave 36 gives 935, not 936.
  const float wave = static_cast<float>(waveNum);
  const float hp = (wave / 20.0f + 0.8f) * (wave * 10.0f) * multiplier;
  // The cap applies after the multiplier: wave 40 at 1.0 comes to 1120 and returns 1000. The
  // negated test also catches NaN, which must not reach the integer cast.
  if (!(hp < static_cast<float>(kMaxBaseHp))) return kMaxBaseHp;
  return static_cast<int>(hp);
}

void EnemySpawner::EnemyDestroyed(Enemy* e) {
  // The dying zombie still lives, so a listed handle leads to it exactly when it is its handle:
  // comparing handles spares resolving every entry of a large crowd.
  const Ref<Enemy> dying(e);
  std::erase_if(enemies, [&dying](const Ref<Enemy>& listed) { return listed == dying; });
  ++destroyedEnemies;
  if (Text* counter = enemyCount.Get()) {
    counter->text = std::to_string(destroyedEnemies) + "/" + std::to_string(enemiesToSpawn);
  }
  // Both conditions are needed. The list can run empty between releases, say after 4 kills of 10,
  // and the count alone does not show that nobody is left alive.
  if (destroyedEnemies < enemiesToSpawn || !enemies.empty()) return;
  if (DayNightManager::_instance != nullptr) DayNightManager::_instance->timeMultiplier = kClearedMultiplier;
  SetObjectShown(enemyCount, false);
  if (WaveManager* waves = WaveManager::_instance) StartRoutine(waves->Victory(), &waves->gameObject());
}

}  // namespace nk
