// The sim's view of the defences: how many soldiers stand and how many projectiles fly.
#include "app/SimGame.h"
#include "app/SimReports.h"
#include "buildings/Bullet.h"
#include "buildings/PlayerNPC.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace nk {

namespace {

// Shown objects carrying a T that are not on their way out.
template <class T>
int CountLiving(const Scene& scene) {
  int count = 0;
  for (const auto& object : scene.objects()) {
    if (object->activeInHierarchy() && !object->destroyed() && object->GetComponent<T>() != nullptr) ++count;
  }
  return count;
}

}  // namespace

void AddDefenceCommands(SimRunner& /*runner*/, SimReports& reports) {
  reports.AddStateSection([](nlohmann::json& s) {
    if (GameManager::_instance == nullptr) return;  // not a stage scene
    const Scene& scene = Engine::current().scene();
    s["soldiers"] = CountLiving<PlayerNPC>(scene);
    s["projectiles"] = CountLiving<Bullet>(scene);
  });
}

}  // namespace nk
