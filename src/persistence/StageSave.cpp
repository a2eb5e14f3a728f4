/*
 * Copies a stage run into Prefs and rebuilds it from there. Loading goes in a fixed order: upgrade
 * levels, then buildings, then currencies, because placing a building again charges its price and
 * the currency step has to overwrite that. A building line that does not read is skipped with a
 * warning, and a statistics line that does not read becomes zeros. Tokens are settled apart from
 * the other amounts, by a callback that may arrive well after the load has returned.
 */
#include "persistence/StageSave.h"

#include "buildings/Building.h"
#include "buildings/BuildingButton.h"
#include "core/CloudTextCopy.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "frontend/GameOver.h"
#include "hero/PlayerShooter.h"
#include "persistence/SaveLines.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "progression/Tutorial.h"
#include "progression/Upgrades.h"
#include "world/DayNightManager.h"

namespace nk {

namespace {

// The five upgrade lines with their key names, in the order they are saved and restored.
struct UpgradeKey {
  const char* name;
  UpgradeStuff Upgrades::*line;
};
// Saving and loading walk this same table, so a key cannot be written from one upgrade and read
// into another. Renaming a key makes levels already stored under the old name load as 0.
constexpr UpgradeKey kUpgradeKeys[] = {
    {"UPGRADE_ATKSPEED", &Upgrades::atkSpeed}, {"UPGRADE_DMG", &Upgrades::playerDmg},
    {"UPGRADE_HP", &Upgrades::zombieHp},       {"UPGRADE_HEAL", &Upgrades::buildingHeal},
    {"UPGRADE_SLOW", &Upgrades::slow},
};

}  // namespace

// The hero is the one shown object that shoots the hero's arrows; none while it is hidden. The kept
// handle reads none once the hero is removed, and a store in another scene looks again.
GameObject* StageSave::Hero() const {
  if (!Engine::exists() || !Engine::current().hasScene()) return nullptr;
  Scene& scene = Engine::current().scene();
  const PlayerShooter* shooter = hero_.Get();
  if (shooter == nullptr || &shooter->scene() != &scene) {
    hero_ = scene.FindObjectOfType<PlayerShooter>();
    shooter = hero_.Get();
  }
  // An inactive hero counts as none: Save then keeps the position stored earlier, and Load leaves
  // the hero where it is.
  return shooter != nullptr && shooter->gameObject().activeInHierarchy() ? &shooter->gameObject() : nullptr;
}

// ---------------------------------------------------------------- saving

void StageSave::Save() const {
  SaveBuildings();
  SaveCurrencies();
  SaveStats();
  if (const DayNightManager* clock = DayNightManager::_instance) Prefs::SetInt(keys_.days, clock->dayNum);
  SaveUpgrades();
  if (const GameObject* hero = Hero()) {
    const Vec2 position = hero->transform().position();
    Prefs::SetFloat(keys_.Fixed("PLAYER_POSX"), position.x);
    Prefs::SetFloat(keys_.Fixed("PLAYER_POSY"), position.y);
  }
  // Comes after all the other writes, so a first save is not marked as present before its contents
  // are stored.
  Prefs::SetInt(MarkerKey(), 1);
}

void StageSave::SaveBuildings() const {
  const GameManager* game = GameManager::_instance;
  // Without a game manager the count is 0, so the cleanup below removes the stored lines from
  // number 0 up to the first gap.
  const size_t count = game != nullptr ? game->allPlacedBuildings.size() : 0;
  for (size_t i = 0; i < count; ++i) {
    if (Building* building = game->allPlacedBuildings[i].Get()) building->Save(BuildingKey(i));
  }
  // Lines left over from a save that had more buildings.
  for (size_t i = count; Prefs::HasKey(BuildingKey(i)); ++i) Prefs::DeleteKey(BuildingKey(i));
}

void StageSave::SaveCurrencies() const {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  Prefs::SetInt(keys_.crystals, ledger->crystals);
  Prefs::SetInt(keys_.woods, ledger->woods);
  Prefs::SetInt(keys_.essences, ledger->essences);
  Prefs::SetInt(keys_.tokens, ledger->tokens);
}

void StageSave::SaveStats() const {
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  if (const GameOver* panel = game->go.Get()) Prefs::SetString(keys_.stats, panel->GetStatsString());
}

void StageSave::SaveUpgrades() const {
  const Upgrades* upgrades = Upgrades::_instance;
  if (upgrades == nullptr) return;
  for (const UpgradeKey& key : kUpgradeKeys) Prefs::SetInt(keys_.Fixed(key.name), (upgrades->*key.line).level);
}

// ---------------------------------------------------------------- loading

void StageSave::Load() const {
  LoadUpgrades();
  LoadBuildings();
  LoadCurrencies();
  LoadStats();
  if (DayNightManager* clock = DayNightManager::_instance) {
    clock->dayNum = Prefs::GetInt(keys_.days, 1);
    clock->SetText();
  }
  if (GameObject* hero = Hero()) {
    hero->transform().SetPosition(
        {Prefs::GetFloat(keys_.Fixed("PLAYER_POSX"), kHeroStartX), Prefs::GetFloat(keys_.Fixed("PLAYER_POSY"), kHeroStartY)});
  }
}

void StageSave::LoadUpgrades() const {
  Upgrades* upgrades = Upgrades::_instance;
  if (upgrades == nullptr) return;
  for (const UpgradeKey& key : kUpgradeKeys) (upgrades->*key.line).level = Prefs::GetInt(keys_.Fixed(key.name), 0);
  // Called once after the loop, so it works from the complete set of restored levels and not from
  // a mix of old and new ones.
  upgrades->SetAll();
}

void StageSave::LoadBuildings() const {
  // Reads from number 0 until a key is missing, so the stored lines must be numbered without a
  // gap. A line that is refused still has its key, and the loop goes on to the next.
  for (size_t i = 0; Prefs::HasKey(BuildingKey(i)); ++i) {
    const std::string key = BuildingKey(i);
    const Read<BuildingLine> line = ReadBuildingLine(Prefs::GetString(key));
    if (line.value) {
      RestoreBuilding(*line.value, key);
    } else {
      Log::Warn("saved run: skipped {} ({})", key, line.error);
    }
  }
}

// Finds the build button of the saved kind, copies its template into the scene and repeats the
// placing steps with the saved level, health and position. The buttons come from the tutorial
// object, so without one no building is restored.
void StageSave::RestoreBuilding(const BuildingLine& line, const std::string& key) const {
  if (Tutorial::_instance == nullptr) return;
  for (const Ref<BuildingButton>& ref : Tutorial::_instance->buildingButtons) {
    BuildingButton* button = ref.Get();
    const GameObject* tmpl = button != nullptr ? button->buildingTemplate.Get() : nullptr;
    if (tmpl == nullptr || button->type != line.kind) continue;
    GameObject* copy = Engine::current().scene().Instantiate(*tmpl);
    Building* building = copy != nullptr ? copy->GetComponent<Building>() : nullptr;
    if (building == nullptr) continue;
    building->buildingButton = button;
    building->Init();
    if (!building->levelObjects.empty()) SetObjectShown(building->levelObjects[0], false);
    building->level = line.level;
    // Has to follow the level, so that maxHealth is the saved level's when the health is checked.
    // With a maximum of 200, a saved 200 is accepted and 250 is refused.
    building->SetStats();
    if (line.health > building->maxHealth) {
      Log::Warn("saved run: skipped {} (health {} is above the level's {})", key, line.health, building->maxHealth);
      building->CancelPlacement();
      Engine::current().scene().Destroy(copy);
      continue;
    }
    building->health = line.health;
    // The copy is moved before the tile search and the placement, so both work from the saved
    // position and not from the template's.
    copy->transform().SetPosition({line.x, line.y});
    building->SearchOccupiedTiles();
    building->PlaceBuilding();
    // Levels count from 1 and this argument from 0, so level 3 passes 2.
    building->EnableUpgradesSprites(building->level - 1);
  }
}

void StageSave::LoadCurrencies() const {
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  // The re-placed buildings were charged their prices; the saved amounts already paid for them.
  ledger->woods = 0;
  ledger->essences = 0;
  ledger->crystals = 0;
  ledger->AddCrystal(Prefs::GetInt(keys_.crystals, 0));
  ledger->AddWood(Prefs::GetInt(keys_.woods, 0));
  ledger->AddEssence(Prefs::GetInt(keys_.essences, 0));
  // With no cloud copy registered, the token count is left as it is; the other three amounts are
  // already restored by then.
  if (CloudTextCopy::current == nullptr) return;
  // The answer may come frames later, when this store may be gone with its scene. The callback
  // therefore holds its own copy of the store instead of a pointer to it.
  const StageSave self = *this;
  CloudTextCopy::current->LoadFromCloud([self](const std::optional<std::string>& text) { self.TakeCloudTokens(text); });
}

void StageSave::TakeCloudTokens(const std::optional<std::string>& text) const {
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  // No text means the locally stored count is used, or 0 if there is none. Only a text that does
  // not read leaves count empty, which is why the warning below can dereference text.
  const std::optional<int32_t> count = text ? GetNumber(*text) : Prefs::GetInt(keys_.tokens, 0);
  if (!count) {
    Log::Warn("saved run: the cloud's token text '{}' does not read; the count stays {}", *text, ledger->tokens);
    return;
  }
  ledger->SetTokens(*count);
}

void StageSave::LoadStats() const {
  GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  // A run without stored statistics starts at zero silently, while a damaged line gives the same
  // zeros with a warning. Either way, counts from before the load do not survive.
  if (!Prefs::HasKey(keys_.stats)) {
    game->stats = Stats{};
    return;
  }
  const Read<Stats> stats = ReadStatsLine(Prefs::GetString(keys_.stats));
  if (!stats.value) Log::Warn("saved run: skipped {} ({}); the statistics start at 0", keys_.stats, stats.error);
  game->stats = stats.value.value_or(Stats{});
}

// Removes each "Tokens " and reads what remains as a whole number: "Tokens 42" becomes "42" and
// gives 42. Other leftover characters, or nothing left at all, give no value.
std::optional<int32_t> StageSave::GetNumber(std::string_view text) {
  static constexpr std::string_view kWord = "Tokens ";
  std::string rest(text);
  // After an erase the following text moves up to the same index, so the search resumes there
  // without skipping anything.
  for (size_t at = rest.find(kWord); at != std::string::npos; at = rest.find(kWord, at)) rest.erase(at, kWord.size());
  return ReadInt(rest);
}

}  // namespace nk
