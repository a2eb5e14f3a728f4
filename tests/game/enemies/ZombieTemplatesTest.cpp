// The zombie data file and the stage's enemy part built from it: every value checked at load, the
// templates' physics set-up, and the spawn table of each stage.
#include <gtest/gtest.h>

#include "support/ScratchFile.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "WaveFixture.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "scenes/ZombieTemplates.h"

namespace nk::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kShipped = std::string(NK_TEST_ASSETS) + "/templates/zombies.json";

// The file is parsed anew on each call, so a case that spoils its copy leaves the next one
// untouched.
json Shipped() {
  std::ifstream in(kShipped);
  return json::parse(in);
}

// Writes `data` to a scratch file and loads it.
ZombieTemplates::LoadResult LoadVariant(const json& data) {
  const fs::path path = nk::testing::ScratchFile("nightkeep_zombies", ".json");
  // The stream is a temporary that closes at the end of this statement, so the data is fully
  // written before Load opens the file.
  std::ofstream(path) << data.dump();
  ZombieTemplates::LoadResult result = ZombieTemplates::Load(path.string());
  fs::remove(path);
  return result;
}

TEST(ZombieTemplates, TheShippedTablesGiveFiveRolesOnEveryStage) {
  const ZombieTemplates::LoadResult loaded = ZombieTemplates::Load(kShipped);
  // Fatal on failure, because the loop below dereferences the templates.
  ASSERT_TRUE(loaded.templates) << loaded.error;
  for (const auto& rows : loaded.templates->stages) {
    ASSERT_GE(rows.size(), 5u);
    // The boss rows are found by position, so rows 3 and 4 have to hold these kinds on each stage,
    // whatever follows them.
    EXPECT_EQ(rows[3].kind, "bigboss");
    EXPECT_EQ(rows[4].kind, "babyboss");
    int start = 0;
    for (size_t i = 0; i < 3; ++i) {
      // Each slot has to begin where the one before ended: chances of 50 and 30 would put the
      // third start at 80. A gap would hand its numbers to row 0 in the spawner's draw.
      EXPECT_EQ(rows[i].start, start) << "the ordinary slots tile the draw";
      EXPECT_GT(rows[i].chance, 0);
      start += rows[i].chance;
    }
  }
}

TEST(ZombieTemplates, BadValuesAreRefusedNamingTheFileAndTheField) {
  struct Case {
    // Each case damages one value of a file that otherwise loads, so the refusal can be put down
    // to that value.
    std::function<void(json&)> spoil;
    std::string field;
  };
  // Indexes in the messages count from 0, as in the JSON lists. Erasing entry 4 of stage 3 removes
  // the baby boss row and leaves the list one short of the five roles.
  const std::vector<Case> cases = {
      {[](json& d) { d.erase("version"); }, "version is missing"},
      {[](json& d) { d["version"] = 7; }, "version must be 1"},
      {[](json& d) { d["kinds"][1].erase("speed"); }, "kinds[1].speed is missing"},
      {[](json& d) { d["kinds"][0]["radius"] = -1; }, "kinds[0].radius must be above 0"},
      {[](json& d) { d["kinds"][2]["animated"] = "yes"; }, "kinds[2].animated must be true or false"},
      {[](json& d) { d["kinds"][0]["deathEffects"] = json::array({"nothing"}); }, "names no effect nothing"},
      {[](json& d) { d["stages"]["3"].erase(4); }, "stages.3 must be a list of at least 5"},
      {[](json& d) { d["stages"]["2"][1]["kind"] = "ghost"; }, "stages.2[1].kind names no kind ghost"},
      {[](json& d) { d["healthBar"]["fill"] = json::array({1, 0}); }, "healthBar.fill must be"},
      {[](json& d) { d["deathEffects"][0]["frames"] = 0; }, "deathEffects[0].frames must be a whole number"},
      // Draw slots this large overflowed the spawner's sums.
      {[](json& d) { d["stages"]["1"][0]["start"] = 2000000000; }, "stages.1[0].start must be a whole number from 0"},
      {[](json& d) { d["stages"]["2"][1]["chance"] = 2000000000; }, "stages.2[1].chance must be a whole number from 0"},
      // Past 2^32 a count once read as what was left after truncation (4294967297 as 1).
      {[](json& d) { d["kinds"][0]["frames"] = 4294967297u; }, "kinds[0].frames must be a whole number from 1 to 64"},
      {[](json& d) { d["kinds"][0]["mass"] = -4294967295.0; }, "kinds[0].mass must be above 0"},
  };
  for (const Case& c : cases) {
    json data = Shipped();
    c.spoil(data);
    const ZombieTemplates::LoadResult loaded = LoadVariant(data);
    EXPECT_FALSE(loaded.templates) << c.field;
    // The scratch file's name begins with this text, so finding it shows that the error names the
    // file that was loaded, not just the field.
    EXPECT_NE(loaded.error.find("nightkeep_zombies_"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.field), std::string::npos) << loaded.error;
  }
  // A file that cannot be opened is also reported through `error`, with its path.
  EXPECT_NE(ZombieTemplates::Load("/nowhere/zombies.json").error.find("/nowhere/zombies.json"), std::string::npos);
}

// The stage's own enemy part, on a bare scene with the managers it expects.
class StagePartFixture {
 public:
  explicit StagePartFixture(int stage)
      : data_(StageData::Load(stage, NK_TEST_ASSETS)), engine_(store_) {
    // The callback only runs at LoadScene, so it has to be registered first. It adds just two
    // managers; the spawner and the wave manager that the tests read come from BuildStageEnemies.
    engine_.RegisterScene(stage, [this, stage](Scene& s) {
      GameObject& managers = s.CreateObject("Managers");
      managers.AddComponent<GameManager>();
      managers.AddComponent<DayNightManager>();
      StageContext ctx{s, stage, NK_TEST_ASSETS};
      ctx.managers = &managers;
      // The context gets a pointer into `data_`, not a copy, so the loaded data has to stay in
      // place while the stage is built.
      ctx.data = &*data_.data;
      BuildStageEnemies(ctx);
    });
    engine_.LoadScene(stage);
  }
  Scene& scene() { return engine_.scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(1.0f / 60.0f);
  }

 private:
  // The order of these members matters. The data is loaded first, the store exists before the
  // engine that is handed it, and on destruction the engine goes before both.
  StageData::LoadResult data_;
  MemoryStore store_;
  Engine engine_;
};

TEST(StageEnemiesPart, BuildsTheTableAndSpawnPointsOfEachStage) {
  for (int stage = 1; stage <= 4; ++stage) {
    StagePartFixture f(stage);
    // Looked up after the fixture is built, since each stage brings its own spawner.
    const EnemySpawner& spawner = *EnemySpawner::_instance;
    ASSERT_EQ(spawner.enemyTypes.size(), 5u) << "stage " << stage;
    EXPECT_EQ(spawner.enemyTypes[3].template_->name(), "Zombie.bigboss");
    EXPECT_EQ(spawner.enemyTypes[4].template_->name(), "Zombie.babyboss");
    EXPECT_GE(spawner.spawnPoints.size(), 1u);
    EXPECT_NE(f.scene().FindWithTag("Enemies"), nullptr);
    EXPECT_NE(f.scene().FindWithTag("DeathFX"), nullptr);
    ASSERT_NE(WaveManager::_instance, nullptr);
  }
}

// A released zombie walks into a building and is stopped there, hitting it, with its bar level.
TEST(StageEnemiesPart, ZombiesAreStoppedByWhatTheyTouch) {
  StagePartFixture f(1);
  Scene& s = f.scene();
  GameObject& wall = s.CreateObject("Wall");
  wall.SetTag("Building");
  wall.SetLayer(layers::kBuildings);
  wall.transform().SetPosition({3, 0});
  // The box is 1 wide around x = 3, so its near face is at 2.5 and a zombie that is stopped rests
  // with its centre near 2.5 minus its radius.
  wall.AddComponent<Collider2D>().SetBox({1, 4});
  GameObject* zombie = s.Instantiate(*EnemySpawner::_instance->enemyTypes[0].template_, {0, 0});
  Enemy& e = *zombie->GetComponent<Enemy>();
  e.hp = 50.0f;
  e.speed = 2.0f;
  // No building is on the placed list, so the zombie heads for the player, and the wall stands in
  // for one.
  GameManager::_instance->player = &wall;  // something to walk at
  // Three seconds at speed 2 would cover 6 units, well past the wall's far face at 3.5, so
  // stopping near 2.5 has to be the wall's doing.
  f.Frames(180);
  const float radius = zombie->GetComponent<Collider2D>()->radius();
  const float stoppedAt = zombie->transform().position().x;
  // Walking by transform, it leans a few hundredths into the wall, where the solver holds it.
  EXPECT_LT(stoppedAt, 2.5f - radius + 0.1f) << "never through the wall";
  EXPECT_GT(stoppedAt, 2.5f - radius - 0.1f);
  f.Frames(60);
  // Unhindered it would walk 2 more units in this second.
  EXPECT_NEAR(zombie->transform().position().x, stoppedAt, 0.02f) << "held there";
  EXPECT_EQ(zombie->tag(), "Enemy");
  ASSERT_TRUE(e.canvasTransform);
  EXPECT_NEAR(e.canvasTransform->transform().rotation(), 0.0f, 1e-3f);
  EXPECT_NE(zombie->GetComponentInChildren<SpriteRenderer>(), nullptr);
  e.TakeDamage(1000.0f);
  // The count is taken one frame after the death, before the effect has had time to play out and
  // remove itself.
  f.Frames(1);
  EXPECT_EQ(s.FindWithTag("DeathFX")->transform().childCount(), 1) << "a death effect is left";
}

}  // namespace
}  // namespace nk::testing
