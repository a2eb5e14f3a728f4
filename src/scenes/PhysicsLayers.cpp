#include "scenes/PhysicsLayers.h"

#include <array>
#include <utility>

#include "platform/PhysicsWorld.h"

namespace nk::layers {

namespace {

constexpr std::array<int, 7> kGameLayers{kTiles, kBuildings, kZombies, kTramplers, kSoldiers, kHero, kProjectiles};

constexpr std::array<std::pair<int, int>, 6> kTouching{{
    {kBuildings, kZombies},
    {kBuildings, kHero},
    {kZombies, kZombies},
    {kZombies, kSoldiers},
    {kZombies, kHero},
    {kZombies, kProjectiles},
}};

}  // namespace

void ApplyCollisionMatrix(PhysicsWorld& world) {
  // Everything collides until told otherwise: first part the game's layers from each other and
  // from the default layer, then join the pairs that must touch.
  for (int a : kGameLayers) {
    world.SetLayersCollide(a, kDefault, false);
    for (int b : kGameLayers) world.SetLayersCollide(a, b, false);
  }
  for (const auto& [a, b] : kTouching) world.SetLayersCollide(a, b, true);
  // Tramplers touch whatever zombies touch, zombies and each other included, and only pass
  // through soldiers.
  for (int other : kGameLayers) {
    if (world.LayersCollide(kZombies, other)) world.SetLayersCollide(kTramplers, other, true);
  }
  world.SetLayersCollide(kTramplers, kTramplers, true);
  world.SetLayersPush(kTramplers, kSoldiers, false);
}

}  // namespace nk::layers
