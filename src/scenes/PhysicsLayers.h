#pragma once
// The physics layers of a stage and the collision matrix between them, in one place so every part
// of the stage puts its colliders on the same layers.
//
//   Tiles        map cells: collide with nothing, yet circle queries and world taps still find them
//   Buildings    placed buildings: stop and are hit by zombies, stop the hero
//   Zombies      stop each other (a crowd spreads out instead of stacking), touch buildings, soldiers
//                and the hero
//   Tramplers    zombies that touch what the others touch, but pass through soldiers, who neither
//                hold them nor are pushed by them: a boss walks on through a squad, trading blows
//   Soldiers     touch zombies only, so a squad walks through its own barracks and each other
//   Hero         touched by zombies, stopped by buildings
//   Projectiles  touch zombies only: a shot never ends on a wall, a tile or its own tower
namespace nk {

class PhysicsWorld;

namespace layers {

inline constexpr int kDefault = 0;
inline constexpr int kTiles = 8;
inline constexpr int kBuildings = 9;
inline constexpr int kZombies = 10;
inline constexpr int kSoldiers = 11;
inline constexpr int kHero = 12;
inline constexpr int kProjectiles = 13;
inline constexpr int kTramplers = 14;

// Sets the whole matrix above on the scene's world.
void ApplyCollisionMatrix(PhysicsWorld& world);

}  // namespace layers
}  // namespace nk
