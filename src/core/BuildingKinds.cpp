#include "core/BuildingKinds.h"

#include <array>
#include <cstddef>

#include "core/GameManager.h"

namespace nk {

namespace {

// Each level table: upgrade price in wood, then in crystal, health and the kind's second figure
// for levels 1 to 7, then the health and figure of any other level.

// The figure is the wood of one yield; upgrades cost mostly crystal.
constexpr BuildingLevelTable kLumber{
    {20, 60, 150, 300, 540, 900, 1500},
    {100, 250, 500, 1000, 1800, 3000, 5000},
    {80, 110, 150, 200, 250, 300, 350},
    {5, 8, 15, 25, 35, 45, 60},
    350,
    80,
};

// The lumber mill's mirror image: the figure is the crystal of one yield, upgrades cost mostly wood.
constexpr BuildingLevelTable kCrystal{
    {100, 250, 500, 1000, 1800, 3000, 5000},
    {20, 60, 150, 300, 540, 900, 1500},
    {100, 150, 200, 225, 275, 325, 400},
    {5, 8, 15, 25, 35, 45, 60},
    400,
    80,
};

// The figure is the damage of one bolt.
constexpr BuildingLevelTable kBallista{
    {200, 300, 400, 600, 850, 1200, 1800},
    {100, 150, 200, 300, 425, 600, 900},
    {75, 125, 150, 200, 250, 325, 450},
    {12, 20, 30, 42, 56, 68, 86},
    450,
    86,
};

// The figure is the damage of one ball; wood and crystal prices are alike.
constexpr BuildingLevelTable kCannon{
    {200, 300, 500, 800, 1200, 2000, 3200},
    {200, 300, 500, 800, 1200, 2000, 3200},
    {100, 150, 200, 275, 350, 480, 600},
    {18, 28, 40, 54, 68, 82, 110},
    600,
    110,
};

// The figure is the damage of the beam.
constexpr BuildingLevelTable kWizard{
    {50, 120, 200, 300, 500, 800, 1200},
    {300, 450, 700, 1100, 1700, 2400, 3500},
    {70, 100, 135, 170, 200, 250, 380},
    {9, 17, 28, 38, 52, 66, 78},
    380,
    78,
};

// The figure is the damage each new soldier gets; wood and crystal prices are alike.
constexpr BuildingLevelTable kBarrack{
    {500, 700, 1000, 1250, 1500, 2000, 4000},
    {500, 700, 1000, 1250, 1500, 2000, 4000},
    {200, 300, 450, 550, 675, 750, 900},
    {2, 4, 8, 16, 26, 38, 58},
    900,
    58,
};

// The castle stands alone in the middle of the bar until it is placed; then the other seven
// fill the bar from the left.
constexpr int kCastleSlot = 3;

// The castle and the great hall cover three cells each way, every other kind two.
constexpr std::array<int, 2> kLarge{3, 3};
constexpr std::array<int, 2> kSmall{2, 2};

constexpr std::array<BuildingKind, 8> kKinds = {{
    {BuildingType::CASTLE, "CASTLE", kLarge, &SoundManager::Castle_build, nullptr, kCastleSlot, &GameManager::castle},
    {BuildingType::LUMBER, "LUMBER", kSmall, &SoundManager::LumberMill_build, &kLumber, 0, &GameManager::lumber},
    {BuildingType::CRYSTAL_MINE, "CRYSTAL_MINE", kSmall, &SoundManager::Crystalmine_build, &kCrystal, 1,
     &GameManager::crystalMine},
    {BuildingType::BALLISTA_TOWER, "BALLISTA_TOWER", kSmall, &SoundManager::BalistaTower_build, &kBallista, 2,
     &GameManager::ballistaTower},
    {BuildingType::CANNON_TOWER, "CANNON_TOWER", kSmall, &SoundManager::CannonTower_build, &kCannon, 3,
     &GameManager::cannonTower},
    {BuildingType::WIZARD_TOWER, "WIZARD_TOWER", kSmall, &SoundManager::WizardTower_build, &kWizard, 4,
     &GameManager::wizardTower},
    {BuildingType::BARRACK, "BARRACK", kSmall, &SoundManager::Barrack_build, &kBarrack, 5, &GameManager::barracks},
    {BuildingType::GREAT_HALL, "GREAT_HALL", kLarge, &SoundManager::GreatHall_build, nullptr, 6,
     &GameManager::greatHall},
}};

constexpr bool RowsFollowTheEnumeration() {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i].type != kBuildingTypes[i]) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnumeration(), "one row per kind, in the order of BuildingType");

}  // namespace

const BuildingKind& KindOf(BuildingType type) { return kKinds[static_cast<std::size_t>(type)]; }

}  // namespace nk
