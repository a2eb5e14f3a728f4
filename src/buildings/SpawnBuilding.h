#pragma once
// The barracks: keeps a squad of soldiers, one on each post, bringing out a new one every
// `timeToSpawn` seconds of clock time while a post is empty. Also holds the barracks' level tables.
#include <cstdint>
#include <vector>

#include "buildings/KindLevels.h"
#include "core/MixedPrice.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Building;
class DayNightManager;

class SpawnBuilding : public Behaviour<SpawnBuilding>, public KindLevels<BuildingType::BARRACK> {
 public:
  // The barracks' level figure: the damage each new soldier gets.
  static int32_t GetSoldierDamage(int32_t level) { return Figure(level); }
  // Health of a soldier made on day `dayNum`: 55 on day 1, 100 on day 10.
  static constexpr float kHpPerDay = 5.0f;
  static constexpr float kBaseHp = 50.0f;
  static float SoldierHp(int32_t dayNum);

  Ref<GameObject> spawnTemplate{};             // the soldier: PlayerNPC, WalkAI, tag "Soldier"
  std::vector<Ref<GameObject>> spawnPlaces{};  // the posts; the number of posts is the squad size
  std::vector<Ref<GameObject>> soldiers{};     // the living soldiers, in order of creation
  float timeToSpawn = 30.0f;
  float timer = 0.0f;
  Ref<Building> building{};

  void RemoveSoldier(GameObject& soldier);

  void OnStart() override;
  void OnFrame() override;

 private:
  void SpawnSoldier(const DayNightManager& clock);
  // Walks the posts in order (the cue sounds at each one looked at) to the first free one.
  GameObject* ClaimPost();
  GameObject* FirstFreePost() const;
};

}  // namespace nk
