/*
 * Answers the bot's questions about the running game by reading the live singletons afresh on each
 * call. Outside a stage those may be null, so the queries that use them fall back to a neutral
 * answer instead of dereferencing them.
 */
#include "app/BotView.h"

#include "app/SimReports.h"
#include "buildings/Building.h"
#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "hero/PlayerHp.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/InterfaceCast.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"

namespace nk {

nlohmann::json BotView::State() const { return reports_->State(); }

std::vector<std::optional<MixedPrice>> BotView::UpgradePrices() const {
  std::vector<std::optional<MixedPrice>> prices;
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return prices;
  // The same walk as the state's building list, so the entries line up.
  for (const Ref<Building>& ref : game->allPlacedBuildings) {
    if (const Building* b = ref.Get()) {
      // A building at top level still gets an empty entry. Skipping it would shift the later
      // prices onto the wrong buildings, since BotStrategy looks them up by index.
      prices.push_back(b->level < Building::kMaxLevel ? b->GetUpgradePrice() : std::nullopt);
    }
  }
  return prices;
}

bool BotView::InStage() const { return GameManager::_instance != nullptr && DayNightManager::_instance != nullptr; }

bool BotView::IsNight() const { return DayNightManager::_instance != nullptr && DayNightManager::_instance->isNight; }

// No game manager counts as over.
bool BotView::IsGameOver() const { return GameManager::_instance == nullptr || GameManager::_instance->isGameOver; }

int BotView::Day() const { return DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 0; }

Vec2 BotView::Hero() const { return PlayerHp::_instance != nullptr ? PlayerHp::_instance->transform().position() : Vec2{}; }

// The result refers to a member buffer that the next call clears and refills, so copy it to keep
// it longer.
const std::vector<Vec2>& BotView::Zombies() {
  zombies_.clear();
  if (const EnemySpawner* spawner = EnemySpawner::_instance) {
    for (const Ref<Enemy>& ref : spawner->enemies) {
      if (const Enemy* e = ref.Get(); e != nullptr && !e->isDed) zombies_.push_back(e->transform().position());
    }
  }
  return zombies_;
}

bool BotView::IsUnderInterface(Vec2 world) const {
  Scene& scene = Engine::current().scene();
  const Camera* camera = Camera::main(scene);
  // Without a camera the point counts as covered, so BotPilot::Uncover reports failure and no tap
  // is sent.
  return camera == nullptr || InterfaceCast::IsOverInterface(scene, camera->WorldToScreen(world));
}

}  // namespace nk
