// A stage save is all or nothing: a child process saves a run over and over into prefs.sqlite3,
// each save a different "generation" of the same run, and is killed at a random moment. Whatever
// the moment, the store it leaves holds one whole generation, which a new session continues.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/build/StageFixture.h"
#include "persistence/SaveLines.h"
#include "persistence/SaveManager.h"
#include "platform/Log.h"
#include "platform/StoreOpener.h"
#include "world/DayNightManager.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstGeneration = 1000;
// The first generation as the child finds it.
const char* const kRun[] = {"CASTLE|1|1|-1|0|", "LUMBER|1|1|4|0|", "BALLISTA_TOWER|1|1|0|3|"};

// The store after a save of generation g: every amount and the day are g, the hero stands at
// (g mod 10, 0), every building has health 1 + g mod 50, and odd generations leave the tower out.
size_t BuildingsOf(int g) { return g % 2 == 1 ? 2 : 3; }
float HealthOf(int g) { return 1.0f + static_cast<float>(g % 50); }

void MakeGeneration(int g, Ref<Building>& tower) {
  std::vector<Ref<Building>>& placed = GameManager::_instance->allPlacedBuildings;
  if (BuildingsOf(g) == 2 && placed.size() == 3) {
    tower = placed.back();
    placed.pop_back();
  } else if (BuildingsOf(g) == 3 && placed.size() == 2) {
    placed.push_back(tower);
  }
  for (const Ref<Building>& b : placed) b->health = HealthOf(g);
  CurrencyManager& ledger = *CurrencyManager::_instance;
  ledger.woods = ledger.crystals = ledger.essences = g;
  DayNightManager::_instance->dayNum = g;
  GameManager::_instance->player->transform().SetPosition({static_cast<float>(g % 10), 0.0f});
}

// The child: continues the hand-written first generation, then saves generation after generation, one a frame,
// until it is killed. Writes a byte to `ready` once its first save is on disk.
[[noreturn]] void SaveUntilKilled(const std::string& dir, int ready) {
  Log::SetQuiet(true);
  std::unique_ptr<KeyValueStore> store = StoreOpener::Open(dir);
  Engine engine(*store);
  engine.RegisterScene(1, [](Scene& s) { BuildStageScene(s, 1, NK_TEST_ASSETS); });
  engine.LoadScene(1);
  for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60.0f);
  Ref<Building> tower;
  const char byte = 1;
  if (GameManager::_instance->allPlacedBuildings.size() != 3) _exit(2);
  for (int g = kFirstGeneration + 1;; ++g) {
    MakeGeneration(g, tower);
    SaveManager::_instance->Save();
    engine.RunFrame(1.0f / 60.0f);
    if (g == kFirstGeneration + 1 && write(ready, &byte, 1) != 1) _exit(3);
  }
}

// The generation the store holds, checked whole: -1 when any key disagrees with the others.
int WholeGeneration(const KeyValueStore& store) {
  const int g = store.GetInt("WOODS", -1);
  bool whole = store.HasKey("HAS_SAVE") && store.GetInt("CRYSTALS", -2) == g && store.GetInt("ESSENCES", -2) == g &&
               store.GetInt("DAYS", -2) == g && store.GetFloat("PLAYER_POSX", -1.0f) == static_cast<float>(g % 10);
  size_t lines = 0;
  for (; store.HasKey("BUILDING" + std::to_string(lines)); ++lines) {
    const Read<BuildingLine> line = ReadBuildingLine(store.GetString("BUILDING" + std::to_string(lines), ""));
    whole = whole && line.value && line.value->health == HealthOf(g);
  }
  return whole && lines == BuildingsOf(g) ? g : -1;
}

void WriteFirstGeneration(const std::string& dir) {
  std::unique_ptr<KeyValueStore> store = StoreOpener::Open(dir);
  store->SetInt(Tutorial::kDoneKey, 1);
  for (int i = 0; i < 3; ++i) store->SetString("BUILDING" + std::to_string(i), kRun[i]);
  for (const char* key : {"WOODS", "CRYSTALS", "ESSENCES", "DAYS"}) store->SetInt(key, kFirstGeneration);
  store->SetFloat("PLAYER_POSX", 0.0f);
  store->SetInt("HAS_SAVE", 1);
  store->Flush();
}

TEST(CrashDuringSave, TheStoreAlwaysHoldsOneWholeRun) {
  const fs::path dir = fs::temp_directory_path() / ("nightkeep-crash-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Log::SetQuiet(true);
  std::mt19937 random(7);
  int last = kFirstGeneration;
  for (int round = 0; round < 12; ++round) {
    WriteFirstGeneration(dir.string());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(dir.string(), ready[1]);
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child never started saving";
    close(ready[0]);
    usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

    const std::unique_ptr<KeyValueStore> store = StoreOpener::Open(dir.string());
    const int g = WholeGeneration(*store);
    ASSERT_NE(g, -1) << "round " << round << " left a mixed run behind (WOODS " << store->GetInt("WOODS", -1) << ")";
    last = g;
  }
  EXPECT_GT(last, kFirstGeneration);

  // A new session continues the last whole run.
  std::vector<StoredEntry> saved = StoreOpener::Open(dir.string())->All();
  testing::StageFixture f(1, true, saved);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), BuildingsOf(last));
  EXPECT_EQ(f.ledger().woods, last);
  EXPECT_EQ(DayNightManager::_instance->dayNum, last);
  EXPECT_FLOAT_EQ(f.placed(0)->health, HealthOf(last));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace nk
