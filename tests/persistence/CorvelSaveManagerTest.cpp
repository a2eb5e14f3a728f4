// The profile snapshot: its records and field names read back from the CBOR file, the online
// copy refused, one snapshot writer per scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "persistence/CorvelSaveManager.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "progression/Upgrades.h"
#include "support/ScratchFile.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// Builds a minimal scene with a hero, the upgrades and a snapshot writer, saves it into a scratch
// folder and decodes the resulting CBOR file. The constructor registers the scene, loads it and
// runs a frame, so the tests begin with the writer's instance in place. They then set amounts and
// levels directly, save, and compare the file or its absence. The scratch folder is removed when
// each test ends.
class SnapshotTest : public ::testing::Test {
 protected:
  SnapshotTest() : folder_(testing::ScratchFolder("nightkeep-snapshot")), engine_(store_, HostSetup{folder_.string()}) {
    // The scene must be registered before it is loaded, and the frame lets its components start
    // before a test uses them.
    engine_.RegisterScene(1, [this](Scene& s) { Build(s); });
    engine_.LoadScene(1);
    engine_.RunFrame(1.0f / 60.0f);
  }
  ~SnapshotTest() override {
    fs::remove_all(folder_);
  }

  void Build(Scene& s) {
    GameObject& managers = s.CreateObject("Managers");
    GameManager& game = managers.AddComponent<GameManager>();
    upgrades_ = &managers.AddComponent<Upgrades>();
    GameObject& hero = s.CreateObject("Hero");
    // Both coordinates are exact in binary, so the values read back can be compared for equality
    // without a tolerance.
    hero.transform().SetPosition({3.5f, -2.25f});
    game.player = &hero;
    s.CreateObject("ProfileSnapshot").AddComponent<CorvelSaveManager>();
  }

  // The file is opened in binary mode because CBOR is not text. A damaged file makes from_cbor
  // throw, which fails the test.
  nlohmann::json ReadBack() const {
    std::ifstream in(CorvelSaveManager::Path(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return nlohmann::json::from_cbor(bytes);
  }

  // Borrowed from the scene, which owns the component; Build fills it in while the constructor
  // loads the scene.
  Upgrades* upgrades_ = nullptr;
  // The order of these three matters: the engine is built last because its constructor takes the
  // folder's path and the store.
  fs::path folder_;
  MemoryStore store_;
  Engine engine_;
};

TEST_F(SnapshotTest, TheFileHoldsEveryRecordWithItsFieldNames) {
  // The last four numbers are wood, crystal, essence and tokens. They all differ, so two swapped
  // fields would show.
  GameManager::_instance->stats = Stats{4, 1200, 800, 35, 6};
  upgrades_->atkSpeed.level = 3;
  upgrades_->playerDmg.level = 2;
  upgrades_->zombieHp.level = 1;
  upgrades_->buildingHeal.level = 5;
  upgrades_->slow.level = 4;
  ASSERT_TRUE(CorvelSaveManager::Instance()->Save(false));
  EXPECT_EQ(CorvelSaveManager::Path(), folder_.string() + "/test-save.varnoke");
  const nlohmann::json save = ReadBack();
  const nlohmann::json expected = {
      {"record", "CustomSave"},
      {"player", {{"record", "EPlayer"}, {"x", 3.5}, {"y", -2.25}}},
      {"upgrades",
       {{"record", "EUpgrades"}, {"attackSpeed", 3.0}, {"damage", 2.0}, {"hp", 1.0}, {"heal", 5.0}, {"slow", 4.0}}},
      {"currencies", {{"record", "ECurrencies"}, {"wood", 1200}, {"crystal", 800}, {"essence", 35}, {"tokens", 6}}},
  };
  // Compares the whole document, so an extra or missing key fails too. Numbers compare by value: 3
  // and 3.0 are equal here.
  EXPECT_EQ(save, expected);
}

TEST_F(SnapshotTest, TheOnlineCopyIsRefusedAndWritesNothing) {
  EXPECT_FALSE(CorvelSaveManager::Instance()->Save(true));
  // Relies on the scratch folder being new for each test, with no earlier snapshot in it.
  EXPECT_FALSE(fs::exists(CorvelSaveManager::Path()));
}

TEST_F(SnapshotTest, ASecondWriterStepsAside) {
  CorvelSaveManager* first = CorvelSaveManager::Instance();
  GameObject& other = engine_.scene().CreateObject("Another");
  other.AddComponent<CorvelSaveManager>();
  // Taken before the frame, because the second object is destroyed during it. The Ref then gives
  // null, while the plain reference `other` must not be used any more.
  const Ref<GameObject> otherRef(&other);
  engine_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(CorvelSaveManager::Instance(), first);
  EXPECT_EQ(otherRef.Get(), nullptr);
}

}  // namespace
}  // namespace nk
