#include "buildings/SpawnBuilding.h"

#include <algorithm>

#include "buildings/Building.h"
#include "buildings/PlayerNPC.h"
#include "core/SoundManager.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

float SpawnBuilding::SoldierHp(int32_t dayNum) {
  return static_cast<float>(dayNum) * kHpPerDay + kBaseHp;
}

void SpawnBuilding::RemoveSoldier(GameObject& soldier) {
  std::erase_if(soldiers, [&](const Ref<GameObject>& s) { return s.Get() == &soldier; });
}

void SpawnBuilding::OnStart() {
  soldiers.clear();
  building = GetComponent<Building>();
}

void SpawnBuilding::OnFrame() {
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock == nullptr) return;
  timer += Time::deltaTime() * clock->timeMultiplier;
  // A soldier that died this frame keeps its post until the end of the frame; the new one waits
  // for that post rather than appearing away from the barracks. The timer keeps counting, so
  // the post is filled as soon as it frees up.
  if (timer > timeToSpawn && soldiers.size() < spawnPlaces.size() && FirstFreePost() != nullptr) {
    SpawnSoldier(*clock);
  }
}

void SpawnBuilding::SpawnSoldier(const DayNightManager& clock) {
  const GameObject* tmpl = spawnTemplate.Get();
  if (tmpl == nullptr) return;
  timer = 0.0f;
  GameObject* soldier = scene().Instantiate(*tmpl);
  soldier->transform().SetParent(ClaimPost(), false);
  soldier->transform().SetLocalPosition({});
  if (PlayerNPC* health = soldier->GetComponent<PlayerNPC>()) {
    health->hp = SoldierHp(clock.dayNum);
    const Building* barracks = building.Get();
    // Soldiers keep the damage they were made with; an upgrade changes only later ones.
    health->damage = static_cast<float>(GetSoldierDamage(barracks != nullptr ? barracks->level : 1));
    health->spawnBuilding = this;
  }
  soldiers.emplace_back(soldier);
}

GameObject* SpawnBuilding::ClaimPost() {
  for (const Ref<GameObject>& entry : spawnPlaces) {
    GameObject* post = entry.Get();
    if (post == nullptr) continue;
    SoundManager::PlayCue(&SoundManager::Melee_unit_create);
    if (post->transform().childCount() == 0) return post;
  }
  return nullptr;
}

GameObject* SpawnBuilding::FirstFreePost() const {
  for (const Ref<GameObject>& entry : spawnPlaces) {
    GameObject* post = entry.Get();
    if (post != nullptr && post->transform().childCount() == 0) return post;
  }
  return nullptr;
}

}  // namespace nk
