// A stage's saved run: what a save writes, and what a continue brings back, on the real stage
// scenes. Each "session" is a fresh engine and scene over a copy of the previous session's store.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CloudTextCopy.h"
#include "game/build/StageFixture.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveManager2.h"
#include "persistence/StageSave.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "progression/Upgrades.h"
#include "world/DayNightManager.h"

namespace nk {
namespace {

using testing::StageFixture;

std::vector<StoredEntry> Entries(StageFixture& f) { return f.store().All(); }

// Places a castle and a mill on the Plains, ready to be saved.
void OpenPlains(StageFixture& f) {
  const auto spots = f.spots();
  f.BuildNear(BuildingType::CASTLE, spots.castle);
  f.BuildNear(BuildingType::LUMBER, spots.mill);
  ASSERT_EQ(f.game().allPlacedBuildings.size(), 2u);
}

// Stage 1's run in the store, saved by the game from a session that built it.
struct SavedPlains {
  std::vector<StoredEntry> store;
  Vec2 castle;  // where the castle stands: the corner of its centre cell
  int32_t woodPrice = 0;
  int32_t towerWoodPrice = 0;
};

SavedPlains SaveAPlainsRun() {
  StageFixture f(1);
  OpenPlains(f);
  f.ledger().AddWood(5000);
  f.ledger().AddCrystal(5000);
  f.BuildNear(BuildingType::BALLISTA_TOWER, {0.0f, 3.0f});
  f.placed(2)->UpgradeSuccessful();  // level 2
  f.placed(1)->TakeDamage(30.0f);
  f.ledger().woods = 321;
  f.ledger().crystals = 654;
  f.ledger().essences = 87;
  f.game().stats = Stats{3, 150, 0, 20, 1};
  DayNightManager::_instance->dayNum = 6;
  Upgrades::_instance->atkSpeed.level = 2;
  Upgrades::_instance->buildingHeal.level = 8;
  f.game().player->transform().SetPosition({2.5f, -1.25f});
  SaveManager::_instance->Save();
  f.Frames(1);
  return {Entries(f), f.placed(0)->transform().position(), f.button(BuildingType::LUMBER).woodPrice,
          f.button(BuildingType::BALLISTA_TOWER).woodPrice};
}

TEST(StageSave, ContinuedRunComesBackAsSaved) {
  const SavedPlains saved = SaveAPlainsRun();
  StageFixture f(1, true, saved.store);
  ASSERT_EQ(f.game().allPlacedBuildings.size(), 3u);
  struct Expected {
    BuildingType type;
    int32_t level;
    float health;
  };
  const Expected expected[] = {{BuildingType::CASTLE, 1, 2000.0f}, {BuildingType::LUMBER, 1, 50.0f},
                               {BuildingType::BALLISTA_TOWER, 2, 125.0f}};
  const Vec2 positions[] = {saved.castle, {4.0f, 0.0f}, {0.0f, 3.0f}};
  for (size_t i = 0; i < 3; ++i) {
    Building* b = f.placed(i);
    EXPECT_EQ(b->type, expected[i].type) << i;
    EXPECT_EQ(b->level, expected[i].level) << i;
    EXPECT_FLOAT_EQ(b->health, expected[i].health) << i;
    EXPECT_EQ(b->transform().position(), positions[i]) << i;
    EXPECT_TRUE(b->isPlaced) << i;
    ASSERT_FALSE(b->tilesOccupied.empty()) << i;
    for (const Ref<Tile>& t : b->tilesOccupied) {
      EXPECT_EQ(t->spec, TileSpecific::BUILDING) << i;
      EXPECT_EQ(t->building.Get(), b) << i;
    }
  }
  // The saved amounts, not the amounts less what the re-placement charged.
  EXPECT_EQ(f.ledger().woods, 321);
  EXPECT_EQ(f.ledger().crystals, 654);
  EXPECT_EQ(f.ledger().essences, 87);
  EXPECT_EQ(f.game().stats, (Stats{3, 150, 0, 20, 1}));
  // Each price raised once per restored building of its kind.
  EXPECT_EQ(f.button(BuildingType::LUMBER).woodPrice, saved.woodPrice);
  EXPECT_EQ(f.button(BuildingType::BALLISTA_TOWER).woodPrice, saved.towerWoodPrice);
  EXPECT_EQ(DayNightManager::_instance->dayNum, 6);
  EXPECT_EQ(DayNightManager::_instance->dayNumText->text, "Day 6");
  EXPECT_EQ(Upgrades::_instance->atkSpeed.level, 2);
  EXPECT_EQ(Upgrades::_instance->atkSpeed.bonus, 10);
  EXPECT_EQ(Upgrades::_instance->buildingHeal.bonus, 30);
  EXPECT_EQ(Upgrades::_instance->slow.level, 0);
  EXPECT_EQ(f.game().player->transform().position(), Vec2(2.5f, -1.25f));
  // The restored castle opens the tutorial's resource hint, once.
  EXPECT_TRUE(Tutorial::_instance->resourceTutorial->activeSelf());
  EXPECT_TRUE(f.Click("tutorial.resources"));
  f.Frames(5);
  EXPECT_FALSE(Tutorial::_instance->resourceTutorial->activeSelf());
}

TEST(StageSave, NothingIsReadWithoutTheMarker) {
  std::vector<StoredEntry> store = SaveAPlainsRun().store;
  std::erase_if(store, [](const StoredEntry& e) { return e.key == "HAS_SAVE"; });
  StageFixture f(1, true, store);
  EXPECT_TRUE(f.game().allPlacedBuildings.empty());
  EXPECT_EQ(f.ledger().woods, 150);
  EXPECT_EQ(f.ledger().crystals, 150);
  EXPECT_EQ(DayNightManager::_instance->dayNum, 1);
  EXPECT_EQ(Upgrades::_instance->atkSpeed.level, 0);
}

TEST(StageSave, FiveBuildingsThenThreeLeaveThreeLines) {
  std::vector<StoredEntry> store;
  {
    StageFixture f(1);
    OpenPlains(f);
    f.ledger().AddWood(5000);
    f.ledger().AddCrystal(5000);
    f.BuildNear(BuildingType::BALLISTA_TOWER, {0.0f, 3.0f});
    f.BuildNear(BuildingType::BALLISTA_TOWER, {-3.0f, 3.0f});
    f.BuildNear(BuildingType::BALLISTA_TOWER, {3.0f, 3.0f});
    ASSERT_EQ(f.game().allPlacedBuildings.size(), 5u);
    SaveManager::_instance->Save();
    f.placed(4)->DestroyBuilding();
    f.placed(3)->DestroyBuilding();
    f.Frames(1);
    SaveManager::_instance->Save();
    f.Frames(1);
    store = Entries(f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.store().HasKey("BUILDING" + std::to_string(i)), i < 3) << i;
  }
  StageFixture f(1, true, store);
  EXPECT_EQ(f.game().allPlacedBuildings.size(), 3u);
}

// Each save writes where the hero stands then, a hidden hero is not written, and the hero of the
// next session's scene is the one saved there.
TEST(StageSave, EverySaveWritesTheShownHeroOfTheRunningScene) {
  const auto savedAt = [](StageFixture& f) {
    return Vec2{f.store().GetFloat("PLAYER_POSX", 99.0f), f.store().GetFloat("PLAYER_POSY", 99.0f)};
  };
  for (int session = 0; session < 2; ++session) {
    StageFixture f(1);
    OpenPlains(f);
    GameObject& hero = *f.game().player.Get();
    for (const Vec2 at : {Vec2{2.5f, -1.25f}, Vec2{-3.0f, 4.0f}}) {
      hero.transform().SetPosition(at);
      SaveManager::_instance->Save();
      EXPECT_EQ(savedAt(f), at) << "session " << session;
    }
    hero.SetActive(false);
    hero.transform().SetPosition({6.0f, 6.0f});
    SaveManager::_instance->Save();
    EXPECT_EQ(savedAt(f), (Vec2{-3.0f, 4.0f})) << "session " << session;
  }
}

TEST(StageSave, StageTwoWritesOnlyItsOwnKeys) {
  StageFixture f(2);
  f.Store("BUILDING0", std::string("CASTLE|1|500|-1|0|"));
  f.Store("WOODS", 999);
  const auto spots = f.spots();
  f.BuildNear(BuildingType::CASTLE, spots.castle);
  const std::vector<StoredEntry> before = Entries(f);
  SaveManager2::_instance->Save();
  f.Frames(1);
  for (const StoredEntry& e : Entries(f)) {
    const bool stageTwo = e.key.ends_with("_2") || (e.key.starts_with("BUILDING_2") && e.key.size() > 10);
    const bool shared = e.key == "GoldenTokens";
    const bool untouched = std::find_if(before.begin(), before.end(), [&](const StoredEntry& b) {
                             return b.key == e.key && b.value == e.value;
                           }) != before.end();
    EXPECT_TRUE(stageTwo || shared || untouched) << e.key;
  }
  const Vec2 castle = f.placed(0)->transform().position();
  EXPECT_EQ(f.store().GetString("BUILDING_20", ""), "CASTLE|1|2000|" + std::to_string(static_cast<int>(castle.x)) + "|" +
                                                        std::to_string(static_cast<int>(castle.y)) + "|");
  EXPECT_EQ(f.store().GetInt("WOODS", 0), 999);
  EXPECT_EQ(f.store().GetString("BUILDING0", ""), "CASTLE|1|500|-1|0|");
  EXPECT_TRUE(f.store().HasKey("HAS_SAVE_2"));
  EXPECT_FALSE(f.store().HasKey("HAS_SAVE"));
}

// A saved run with only the keys given (stage 1), continued.
std::vector<StoredEntry> HandWritten(std::vector<StoredEntry> keys) {
  keys.push_back({"HAS_SAVE", int32_t{1}});
  return keys;
}

TEST(StageSave, BrokenLinesAreSkippedAndNamed) {
  const char* broken[] = {
      "LUMBER|1|50|",            // missing pieces
      "WINDMILL|1|50|4|0|",      // no such kind
      "LUMBER|one|50|4|0|",      // not a number
      "LUMBER|1|nan|4|0|",       // not a number either
      "LUMBER|1|50|inf|0|",      // off to infinity
      "LUMBER|9|50|4|0|",        // a level no building has
      "LUMBER|1|81|4|0|",        // more health than a level-1 mill can have
  };
  for (const char* line : broken) {
    ::testing::internal::CaptureStderr();
    StageFixture f(1, true,
                   HandWritten({{"BUILDING0", std::string("castle|1|500|-1|0|")},
                                {"BUILDING1", std::string(line)},
                                {"BUILDING2", std::string("ballista_tower|2|90|1|-7|")},
                                {"STATS", std::string("3|150|0|20")},
                                {"WOODS", int32_t{70}}}));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("BUILDING1"), std::string::npos) << line << " not named in: " << log;
    EXPECT_NE(log.find("STATS"), std::string::npos) << line << " not named in: " << log;
    ASSERT_EQ(f.game().allPlacedBuildings.size(), 2u) << line;
    EXPECT_EQ(f.placed(0)->type, BuildingType::CASTLE) << line;
    EXPECT_EQ(f.placed(1)->type, BuildingType::BALLISTA_TOWER) << line;
    EXPECT_EQ(f.placed(1)->level, 2) << line;
    EXPECT_EQ(f.ledger().woods, 70) << line;
    EXPECT_EQ(f.game().stats, Stats{}) << line;
    // The refused copy is gone.
    const auto& objects = f.scene().objects();
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                            [](const auto& o) { return o->template GetComponent<Building>() != nullptr; }),
              2)
        << line;
  }
}

TEST(StageSave, AbsentKeysReadAsTheirDefaults) {
  StageFixture f(1, true, HandWritten({}));
  EXPECT_EQ(f.game().player->transform().position(), Vec2(-7.0f, 1.0f));
  EXPECT_EQ(DayNightManager::_instance->dayNum, 1);
  EXPECT_EQ(f.ledger().woods, 0);
  EXPECT_EQ(f.ledger().crystals, 0);
  EXPECT_EQ(f.game().stats, Stats{});
}

// The cloud copy of a continued run, answered by the test on a later frame. It is made after the
// stage's own bridge, so it is the copy the run asks.
class CloudByHand : public Behaviour<CloudByHand>, public CloudTextCopy {
 public:
  void OnCreate() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
  void SaveToCloud(const std::string&) override {}
  void LoadFromCloud(AfterLoad afterLoadAction) override {
    ++asked;
    answer = std::move(afterLoadAction);
  }

  int asked = 0;
  AfterLoad answer;
};

// A continued Plains run with 30 tokens in the store and the cloud answered by hand.
struct ContinuedWithCloud {
  StageFixture f{1, true, HandWritten({{"GoldenTokens", int32_t{30}}}),
                 [](Scene& s) { s.CreateObject("CloudByHand").AddComponent<CloudByHand>(); }};
  CloudByHand& cloud = *f.scene().FindObjectOfType<CloudByHand>();
};

TEST(CloudTokens, TheCloudCountWinsOverTheStore) {
  const std::pair<std::optional<std::string>, int32_t> cases[] = {
      {"Tokens 25", 25},     // the cloud's copy
      {std::nullopt, 30},    // the cloud holds nothing: the stored count
      {"Tokens x", 30},      // unreadable: unchanged
  };
  for (const auto& [text, expected] : cases) {
    ContinuedWithCloud run;
    StageFixture& f = run.f;
    ASSERT_EQ(run.cloud.asked, 1);
    EXPECT_EQ(f.ledger().tokens, 30);  // until the answer comes
    f.Frames(3);
    run.cloud.answer(text);
    EXPECT_EQ(f.ledger().tokens, expected);
    EXPECT_EQ(f.store().GetInt("GoldenTokens", 0), expected);
    EXPECT_EQ(f.game().stats.tokensCollected, 0);
    EXPECT_EQ(f.ledger().tokensText->text, std::to_string(expected));
  }
}

TEST(CloudTokens, NoAnswerKeepsTheStoredCount) {
  ContinuedWithCloud run;
  run.f.Frames(30);
  EXPECT_EQ(run.f.ledger().tokens, 30);
}

}  // namespace
}  // namespace nk
