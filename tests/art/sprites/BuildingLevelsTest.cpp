/*
 * Crops building sprites out of the shared atlas and requires the levels of one building to differ
 * by a mean channel difference. Building bodies are compared in every pairing of levels, tower
 * muzzles only with the next level up.
 */
#include <gtest/gtest.h>

#include <string>

#include "AtlasFixture.h"
#include "art/BuildingArt.h"
#include "core/BuildingType.h"

namespace nk::art {
namespace {

// Mean channel difference two levels must exceed: a few recoloured pixels stay below it, a
// changed roof, material or an added tower is well above.
constexpr double kVisibleChange = 3.0;

void ExpectAllLevelsDistinct(const std::string& prefix) {
  const SpriteAtlas& atlas = test::SharedAtlas();
  for (int a = 1; a <= kBuildingLevels; ++a) {
    const Image imageA = atlas.Crop(atlas.Get(prefix + std::to_string(a)));
    // Starting at a + 1 compares each pair once, 21 pairs for seven levels. MeanDifference walks
    // both images by one index, so all levels of a building need the same sprite size.
    for (int b = a + 1; b <= kBuildingLevels; ++b) {
      const Image imageB = atlas.Crop(atlas.Get(prefix + std::to_string(b)));
      EXPECT_GT(test::MeanDifference(imageA, imageB), kVisibleChange) << prefix << a << " vs " << b;
    }
  }
}

TEST(BuildingLevels, EveryKindLooksDifferentAtEachOfItsSevenLevels) {
  for (BuildingType type : kBuildingTypes) ExpectAllLevelsDistinct("building." + std::string(ToString(type)) + ".");
}

TEST(BuildingLevels, TowerMuzzlesChangeWithTheLevelToo) {
  for (const char* tower : {"BALLISTA_TOWER", "CANNON_TOWER", "WIZARD_TOWER"}) {
    const SpriteAtlas& atlas = test::SharedAtlas();
    // Stops before the last level, because the body also fetches level + 1.
    for (int level = 1; level < kBuildingLevels; ++level) {
      const std::string prefix = "building." + std::string(tower) + ".muzzle.";
      const Image a = atlas.Crop(atlas.Get(prefix + std::to_string(level)));
      const Image b = atlas.Crop(atlas.Get(prefix + std::to_string(level + 1)));
      EXPECT_GT(test::MeanDifference(a, b), 1.0) << prefix << level;
    }
  }
}

}  // namespace
}  // namespace nk::art
