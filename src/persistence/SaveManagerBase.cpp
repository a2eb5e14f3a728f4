/*
 * Writes a running stage to Prefs under the key names it is given. One helper per area copies
 * values out of its singleton or scene object, and most helpers write nothing when that source is
 * absent, so the values stored earlier stay. Buildings differ: a missing game manager counts as
 * zero buildings, and the stored lines are deleted.
 */
#include "persistence/SaveManagerBase.h"

#include "buildings/Building.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "frontend/GameOver.h"
#include "hero/PlayerShooter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "progression/Upgrades.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

void SaveBuildings(const StageSaveKeys& keys) {
  const GameManager* game = GameManager::_instance;
  const size_t count = game != nullptr ? game->allPlacedBuildings.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    if (Building* building = game->allPlacedBuildings[i].Get()) building->Save(keys.building + std::to_string(i));
  }
  // Lines left over from a run that had more buildings.
  for (size_t i = count; Prefs::HasKey(keys.building + std::to_string(i)); ++i) {
    // With three buildings now and five lines stored, 3 and 4 are deleted. Left in place, they
    // would be read back as buildings, since loading continues until a number is missing.
    Prefs::DeleteKey(keys.building + std::to_string(i));
  }
}

void SaveCurrencies(const StageSaveKeys& keys) {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  // Writing zeros for a missing ledger would wipe the stored amounts.
  if (ledger == nullptr) return;
  Prefs::SetInt(keys.crystals, ledger->crystals);
  Prefs::SetInt(keys.woods, ledger->woods);
  Prefs::SetInt(keys.essences, ledger->essences);
  Prefs::SetInt(keys.tokens, ledger->tokens);
}

void SaveStats(const StageSaveKeys& keys) {
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  // The text is made by the game-over panel, so without that panel the stored statistics stay as
  // they are.
  if (const GameOver* panel = game->go.Get()) Prefs::SetString(keys.stats, panel->GetStatsString());
}

void SaveUpgrades(const StageSaveKeys& keys) {
  const Upgrades* upgrades = Upgrades::_instance;
  if (upgrades == nullptr) return;
  Prefs::SetInt(keys.Fixed("UPGRADE_ATKSPEED"), upgrades->atkSpeed.level);
  Prefs::SetInt(keys.Fixed("UPGRADE_DMG"), upgrades->playerDmg.level);
  Prefs::SetInt(keys.Fixed("UPGRADE_HP"), upgrades->zombieHp.level);
  Prefs::SetInt(keys.Fixed("UPGRADE_HEAL"), upgrades->buildingHeal.level);
  Prefs::SetInt(keys.Fixed("UPGRADE_SLOW"), upgrades->slow.level);
}

void SaveHeroPosition(const StageSaveKeys& keys) {
  // The hero is searched for in the loaded scene, so there must be an engine and a scene first.
  if (!Engine::exists() || !Engine::current().hasScene()) return;
  const PlayerShooter* shooter = Engine::current().scene().FindObjectOfType<PlayerShooter>();
  if (shooter == nullptr) return;
  const Vec2 position = shooter->transform().position();
  Prefs::SetFloat(keys.Fixed("PLAYER_POSX"), position.x);
  Prefs::SetFloat(keys.Fixed("PLAYER_POSY"), position.y);
}

}  // namespace

void SaveStageRun(const StageSaveKeys& keys) {
  SaveBuildings(keys);
  SaveCurrencies(keys);
  SaveStats(keys);
  if (DayNightManager::_instance != nullptr) Prefs::SetInt(keys.days, DayNightManager::_instance->dayNum);
  SaveUpgrades(keys);
  SaveHeroPosition(keys);
  // Written last, so the marker is set only after the areas above have been stored.
  Prefs::SetInt(keys.Fixed("HAS_SAVE"), 1);
}

}  // namespace nk
