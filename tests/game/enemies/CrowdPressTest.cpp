// A crowd walking into the base is stopped at the buildings' walls: however hard the zombies behind
// push, none is squeezed into a footprint, on the real stage with the real zombie kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "game/build/StageFixture.h"
#include "platform/Collider2D.h"
#include "platform/Math.h"
#include "world/DayNightManager.h"

namespace nk::testing {
namespace {

struct Crowd {
  const char* name;
  int row;         // the spawn table's row of the crowd's kind
  int count;
  bool bigBoss;    // a big boss walks in behind the crowd and shoves it on
  bool atTheMill;  // pressed on the mill instead of the castle
};

// How far a zombie's centre stands inside a building's footprint (the box its collider spans);
// negative outside, minus the distance to the nearest side.
float Depth(const Enemy& zombie, const Building& building) {
  const Collider2D& wall = *building.defaultCollider.Get();
  const Vec2 at = building.transform().position();
  Vec2 low{INFINITY, INFINITY};
  Vec2 high{-INFINITY, -INFINITY};
  for (const Vec2 corner : wall.points()) {
    low = {std::min(low.x, at.x + corner.x), std::min(low.y, at.y + corner.y)};
    high = {std::max(high.x, at.x + corner.x), std::max(high.y, at.y + corner.y)};
  }
  const Vec2 c = zombie.transform().position();
  const float dx = std::max({low.x - c.x, 0.0f, c.x - high.x});
  const float dy = std::max({low.y - c.y, 0.0f, c.y - high.y});
  if (dx > 0.0f || dy > 0.0f) return -std::sqrt(dx * dx + dy * dy);
  return std::min({c.x - low.x, high.x - c.x, c.y - low.y, high.y - c.y});
}

class CrowdPress : public ::testing::TestWithParam<Crowd> {};

TEST_P(CrowdPress, NoZombieIsSqueezedIntoABuilding) {
  // How far a centre may stand inside the footprint's edge.
  constexpr float kTolerance = 0.05f;
  constexpr int kWalkInFrames = 8 * 60;
  constexpr int kPressedFrames = 4 * 60;
  const Crowd& crowd = GetParam();
  StageFixture f(1);
  f.BuildNear(BuildingType::CASTLE, f.spots().castle);
  f.ledger().Add(CurrencyType::WOOD, 1000);
  if (crowd.atTheMill) f.BuildNear(BuildingType::LUMBER, f.spots().mill);
  ASSERT_EQ(f.game().allPlacedBuildings.size(), crowd.atTheMill ? 2u : 1u);
  const Building& target = *f.placed(crowd.atTheMill ? 1 : 0);
  // Deep in a night, since daylight clears the map of zombies.
  DayNightManager::_instance->time = 200.0f;
  DayNightManager::_instance->isNight = true;
  // The hero stands far off, so every zombie makes for the building.
  f.game().player->transform().SetPosition(target.transform().position() + Vec2{30.0f, 30.0f});

  EnemySpawner& spawner = *EnemySpawner::_instance;
  std::vector<Ref<Enemy>> zombies;
  const auto release = [&](int row, Vec2 at) {
    GameObject* z = f.scene().Instantiate(*spawner.enemyTypes[static_cast<size_t>(row)].template_, at);
    z->transform().SetParent(spawner.enemiesParent.Get(), true);
    Enemy* enemy = z->GetComponent<Enemy>();
    enemy->hp = 1e9f;  // nothing here may kill them
    zombies.emplace_back(enemy);
  };
  // A half ring south of the building, rows of zombies one behind another.
  const Vec2 centre = target.transform().position() + target.defaultCollider->offset();
  for (int i = 0; i < crowd.count; ++i) {
    const float angle = 180.0f + 180.0f * static_cast<float>(i % 12) / 11.0f;
    const float distance = 3.0f + 0.7f * static_cast<float>(i / 12);
    release(crowd.row, centre + math::Rotate(Vec2{distance, 0.0f}, angle));
  }
  if (crowd.bigBoss) release(EnemySpawner::kBigBossRow, centre + Vec2{0.0f, -3.0f - 0.7f * (crowd.count / 12 + 1)});

  float deepest = -INFINITY;  // the deepest centre
  float reach = -INFINITY;    // the deepest rim, which a crowd pressing on the wall brings to it
  std::string who;
  for (int frame = 0; frame < kWalkInFrames + kPressedFrames; ++frame) {
    for (const Ref<Building>& b : f.game().allPlacedBuildings) b.Get()->health = b.Get()->maxHealth;
    f.Frames(1);
    if (frame < kWalkInFrames) continue;
    for (const Ref<Enemy>& ref : zombies) {
      const Enemy* z = ref.Get();
      ASSERT_NE(z, nullptr) << "a zombie fell at frame " << frame;
      for (const Ref<Building>& b : f.game().allPlacedBuildings) {
        const float depth = Depth(*z, *b.Get());
        reach = std::max(reach, depth + z->GetComponent<Collider2D>()->radius());
        if (depth > deepest) {
          deepest = depth;
          who = z->gameObject().name() + " in " + b.Get()->gameObject().name();
        }
      }
    }
  }
  EXPECT_LE(deepest, kTolerance) << who;
  EXPECT_GT(reach, 0.0f) << "the crowd never reached the building";
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdPress,
                         ::testing::Values(Crowd{"Walkers", 0, 96, false, false}, Crowd{"Runners", 1, 96, false, false},
                                           Crowd{"Brutes", 2, 48, false, false},
                                           Crowd{"WalkersShovedByABigBoss", 0, 96, true, false},
                                           Crowd{"WalkersAtTheMill", 0, 72, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nk::testing
