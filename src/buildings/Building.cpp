/*
 * Carries a building from tinted preview to working structure and takes it off the board again.
 * Init prepares the preview, SearchOccupiedTiles gathers the tiles beneath it, PlaceBuilding
 * claims them and DestroyBuilding frees them, so tilesOccupied has to keep the footprint for the
 * building's whole life. Level figures flow from the kind's table through SetStats into health,
 * the stats panel and the producer or tower. For an upgrade, SetStatsPanel caches the price that
 * OnClickUpgrade later checks and charges.
 */
#include "buildings/Building.h"

#include <algorithm>
#include <array>

#include "buildings/BuildingButton.h"
#include "buildings/FloatText.h"
#include "buildings/ProduceCurrency.h"
#include "buildings/ShooterBuilding.h"
#include "buildings/SpawnBuilding.h"
#include "buildings/StatPanel.h"
#include "core/BuildingKinds.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "core/UpgradeEffects.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "world/DayNightManager.h"
#include "world/Tile.h"

namespace nk {

namespace {

// Without a clock it counts as day, so panels open and upgrades are allowed.
bool IsNight() {
  const DayNightManager* clock = DayNightManager::_instance;
  return clock != nullptr && clock->isNight;
}

}  // namespace

void Building::OnStart() {
  // A building already placed must skip Init, which would forget its tiles, tint it and switch its
  // collider off.
  if (!isPlaced) Init();
}

// ---------------------------------------------------------------- placement

void Building::Init() {
  SetObjectShown(placeParticle, false);
  tilesOccupied.clear();
  if (SpriteRenderer* sprite = sr.Get()) sprite->color = kPlacingTint;
  if (Collider2D* collider = defaultCollider.Get()) collider->SetEnabled(false);
  HighlightPossiblePositions();
  ShowHealthBar(false);
  SetStats();
}

// Visits each resource tile of the kind and its neighbours; kinds other than lumber and crystal
// mine visit nothing. A tile beside two sources comes up more than once, so the visitor must
// tolerate repeats. Highlighting and hiding share this walk so that they reach the same tiles.
template <class F>
void Building::ForEachPossiblePosition(F&& visit) const {
  const GameManager* game = GameManager::_instance;
  if (game == nullptr) return;
  const std::vector<Ref<Tile>>* sources = nullptr;
  if (type == BuildingType::CRYSTAL_MINE) sources = &game->gemTiles;
  if (type == BuildingType::LUMBER) sources = &game->treeTiles;
  if (sources == nullptr) return;
  for (const Ref<Tile>& source : *sources) {
    Tile* tile = source.Get();
    if (tile == nullptr) continue;
    visit(*tile);
    for (const Ref<Tile>& neighbour : tile->neighbours) {
      if (Tile* n = neighbour.Get()) visit(*n);
    }
  }
}

void Building::HighlightPossiblePositions() {
  ForEachPossiblePosition([](Tile& tile) { tile.Highlight(); });
}

void Building::HidePossiblePositions() {
  ForEachPossiblePosition([](Tile& tile) { tile.DisableHighlight(); });
}

// Appends to the list without emptying it, so after moving the preview call ClearOccupiedTiles
// first, or tiles from the old spot stay in the footprint.
void Building::SearchOccupiedTiles() {
  const Vec2 centre = transform().position() + placeOffset - tileOffset;
  for (Collider2D* collider : scene().physics().OverlapCircle(centre, placingRadius)) {
    if (Tile* tile = collider->GetComponent<Tile>()) tilesOccupied.emplace_back(tile);
  }
}

void Building::ClearOccupiedTiles() {
  for (const Ref<Tile>& t : tilesOccupied) {
    // Deselection has to come before the clear, while the tiles can still be reached.
    if (Tile* tile = t.Get()) tile->DeSelect();
  }
  tilesOccupied.clear();
}

void Building::CheckTilesAvailability() {
  // The verdict covers the whole footprint: one blocked tile turns all of them red.
  const Color c = IsAvailableToBuild() ? kFreeSpot : kBlockedSpot;
  for (const Ref<Tile>& t : tilesOccupied) {
    if (Tile* tile = t.Get()) tile->Select(c);
  }
}

bool Building::IsAvailableToBuild() const {
  // These two kinds must stand entirely on highlighted tiles, so their check depends on
  // HighlightPossiblePositions having run and the highlights still being shown.
  const bool needsResource = type == BuildingType::LUMBER || type == BuildingType::CRYSTAL_MINE;
  bool available = true;
  for (const Ref<Tile>& t : tilesOccupied) {
    const Tile* tile = t.Get();
    if (tile == nullptr) continue;
    // One bad tile is enough to refuse. An empty footprint passes, so the tiles must be gathered
    // beforehand.
    if (!AllowsBuilding(tile->type) || tile->spec != TileSpecific::NONE) available = false;
    if (needsResource && !tile->isHighlighted) available = false;
  }
  return available;
}

// Tests neither the tiles nor the funds; the caller must have settled both.
void Building::PlaceBuilding() {
  isPlaced = true;
  if (Collider2D* collider = defaultCollider.Get()) collider->SetEnabled(true);
  SetObjectShown(placeParticle, true);
  for (const Ref<Component>& script : scriptsToEnable) {
    if (Component* c = script.Get()) c->SetEnabled(true);
  }
  for (const Ref<Tile>& t : tilesOccupied) {
    Tile* tile = t.Get();
    if (tile == nullptr) continue;
    tile->building = this;
    // This mark is what makes IsAvailableToBuild refuse the tile to later buildings.
    tile->spec = TileSpecific::BUILDING;
    tile->DeSelect();
  }
  GameManager* game = GameManager::_instance;
  if (type == BuildingType::CASTLE && game != nullptr) game->CastlePlaced(&gameObject());
  SoundManager::PlayCue(KindOf(type).placeCue);
  if (SpriteRenderer* sprite = sr.Get()) sprite->color = Color::White();
  HidePossiblePositions();
  if (game != nullptr) {
    game->isBuildingUnderPlacement = false;
    game->allPlacedBuildings.emplace_back(this);
  }
  // Payment reads the button's current price, so it must precede the increase; swapped, the player
  // would pay the next building's price.
  DecreaseCurrency();
  if (BuildingButton* button = buildingButton.Get()) button->IncreasePrice();
}

void Building::DecreaseCurrency() {
  CurrencyManager* ledger = CurrencyManager::_instance;
  const BuildingButton* button = BuildingButton::OfType(type);
  // With no button for the kind, or no ledger, nothing is charged.
  if (button == nullptr || ledger == nullptr) return;
  ledger->AddCrystal(-button->crystalPrice);
  ledger->AddWood(-button->woodPrice);
}

void Building::CancelPlacement() {
  ClearOccupiedTiles();
  HidePossiblePositions();
}

// ---------------------------------------------------------------- level values

std::optional<MixedPrice> Building::GetUpgradePrice() const {
  const BuildingLevelTable* levels = KindOf(type).levels;
  if (levels == nullptr) return std::nullopt;
  return levels->Price(level);
}

// Besides filling the panel, this sets health to the level's maximum for kinds with a table, so it
// acts as a full repair; a caller restoring a damaged building must set health afterwards. Kinds
// without a table keep the health they have.
void Building::SetStats() {
  const int32_t l = level;
  StatPanel* panel = statPanel.Get();
  if (const BuildingLevelTable* levels = KindOf(type).levels) {
    ApplyLevelFigure(levels->Figure(l));
    health = maxHealth = static_cast<float>(levels->Hp(l));
    if (panel != nullptr) {
      StatPanel::Write(panel->stat1Next, std::to_string(levels->Hp(l + 1)));
      StatPanel::Write(panel->stat2Current, std::to_string(levels->Figure(l)));
      StatPanel::Write(panel->stat2Next, std::to_string(levels->Figure(l + 1)));
    }
  }
  if (panel != nullptr) {
    StatPanel::Write(panel->levelText, Localization::Translate("Level " + std::to_string(l)));
    StatPanel::Write(panel->stat1Current, FloatText(health));
    // The top level has no next step, so the next figures written above are hidden along with the
    // price label's parent object.
    if (l >= kMaxLevel) {
      SetObjectShown(panel->stat1Next, false);
      SetObjectShown(panel->stat2Next, false);
      if (Text* price = panel->crystalUpgradePriceText.Get(); price != nullptr && price->gameObject().parent()) {
        price->gameObject().parent()->SetActive(false);
      }
    }
  }
  // Zero damage just refreshes the bar's fill: it does not reveal the bar, and positive health
  // ends the call there.
  TakeDamage(0.0f);
}

// Resource kinds take the figure as output, and others as damage if they carry a shooter; with
// neither component it is ignored.
void Building::ApplyLevelFigure(int32_t figure) {
  if (type == BuildingType::LUMBER || type == BuildingType::CRYSTAL_MINE) {
    if (ProduceCurrency* producer = GetComponent<ProduceCurrency>()) producer->productionAmount = figure;
  } else if (ShooterBuilding* tower = GetComponent<ShooterBuilding>()) {
    tower->damage = figure;
  }
}

// ---------------------------------------------------------------- life

void Building::OnClick() {
  // A tap on the interface must not also select the building behind it.
  if (GameManager::IsPointerOverUIObject()) return;
  if (ShooterBuilding* tower = GetComponent<ShooterBuilding>()) tower->OnClick();
  SetStatsPanel();
}

void Building::Deselect() {
  if (ShooterBuilding* tower = GetComponent<ShooterBuilding>()) tower->Deselect();
  SetObjectShown(statPanel, false);
  // A demolition left unanswered is dropped with the panel it was asked from.
  SetObjectShown(comfirmPanel, false);
}

void Building::SetStatsPanel() {
  StatPanel* panel = statPanel.Get();
  if (panel == nullptr) return;
  if (panel->HasUpgradePrice()) {
    // The cached price is what OnClickUpgrade charges, so this has to run again after each level
    // change.
    upgradePrice = GetUpgradePrice().value_or(MixedPrice{});
    StatPanel::Write(panel->woodUpgradePriceText, CurrencyManager::GetSuffix(upgradePrice.woodPrice));
    StatPanel::Write(panel->crystalUpgradePriceText, CurrencyManager::GetSuffix(upgradePrice.crystalPrice));
    PaintPriceTexts();
  }
  // At night the texts are still refreshed, but the panel stays hidden.
  panel->gameObject().SetActive(!IsNight());
}

void Building::PaintPriceTexts() {
  const StatPanel* panel = statPanel.Get();
  const CurrencyManager* ledger = CurrencyManager::_instance;
  if (panel == nullptr || ledger == nullptr) return;
  if (Text* wood = panel->woodUpgradePriceText.Get()) {
    wood->color = ledger->woods < upgradePrice.woodPrice ? Color::Red() : Color::White();
  }
  if (Text* crystal = panel->crystalUpgradePriceText.Get()) {
    crystal->color = ledger->crystals < upgradePrice.crystalPrice ? Color::Red() : Color::White();
  }
}

void Building::OnClickUpgrade() {
  if (level >= kMaxLevel) return;
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return;
  // Both currencies are checked before either is touched, so a refused upgrade costs nothing. Lack
  // of funds is reported ahead of the night rule.
  if (ledger->woods < upgradePrice.woodPrice || ledger->crystals < upgradePrice.crystalPrice) {
    MessageHandler::Refuse("Not enough currency", Building::kMessageSeconds);
    return;
  }
  if (IsNight()) {
    MessageHandler::Refuse("Cannot upgrade at night", Building::kMessageSeconds);
    return;
  }
  ledger->AddCrystal(-upgradePrice.crystalPrice);
  ledger->AddWood(-upgradePrice.woodPrice);
  UpgradeSuccessful();
  SoundManager::PlayCue(&SoundManager::Upgrade);
  SetStatsPanel();
}

void Building::UpgradeSuccessful() {
  const int32_t l = level;
  // Takes the level being left: going from 1 to 2 hides entry 0 and shows entry 1.
  EnableUpgradesSprites(l);
  level = l + 1;
  SetStats();
  SetObjectShown(placeParticle, true);
  ShowHealthBar(false);
}

void Building::EnableUpgradesSprites(int32_t l) {
  const int32_t n = static_cast<int32_t>(levelObjects.size());
  if (n == 0) return;
  const auto entry = [n](int32_t i) { return static_cast<size_t>(std::clamp(i, 0, n - 1)); };
  // Hiding must come first. With three pictures, leaving level 5 clamps both indices to 2, and the
  // reverse order would leave that last picture hidden.
  SetObjectShown(levelObjects[entry(l - 1)], false);
  SetObjectShown(levelObjects[entry(l)], true);
}

void Building::TakeDamage(float damage) {
  // Hits that land after a fatal one in the same frame find a building already on its way out.
  if (gameObject().destroyed()) return;
  health -= damage;
  if (damage != 0.0f) ShowHealthBar(true);
  if (Image* fill = healthBar.Get()) fill->SetFillAmount(health / maxHealth);
  if (health > 0.0f) return;
  if (type == BuildingType::CASTLE) {
    // The run ends before the castle is destroyed, while it is still among the placed buildings.
    if (GameManager* game = GameManager::_instance) game->GameOver(false);
  }
  DestroyBuilding();
}

void Building::DestroyBuilding() {
  // Guarded here as well, because a direct call does not pass TakeDamage's check; a second run
  // would lower the price twice.
  if (gameObject().destroyed()) return;
  if (GameManager* game = GameManager::_instance) {
    std::erase_if(game->allPlacedBuildings, [this](const Ref<Building>& b) { return b.Get() == this; });
  }
  for (const Ref<Tile>& t : tilesOccupied) {
    if (Tile* tile = t.Get()) tile->spec = TileSpecific::NONE;
  }
  // Takes back the price step added when the building was placed.
  if (BuildingButton* button = buildingButton.Get()) button->DecreasePrice();
  SoundManager::PlayCue(&SoundManager::Building_Destroyed);
  scene().Destroy(&gameObject());
}

// Just asks for confirmation; the building stands until DestroyBuilding is called.
void Building::PreDestroy() { SetObjectShown(comfirmPanel, true); }

void Building::CancelDestroy() { SetObjectShown(comfirmPanel, false); }

void Building::Heal() {
  const int32_t b = UpgradeEffects::BonusOr(UpgradeLine::BuildingHeal, 0);
  // The bonus is a percentage of the missing health: at 100 of 300 with a bonus of 20, it gains 40
  // and ends at 140. The cap below matters for a bonus above 100.
  health = health + (maxHealth - health) * (static_cast<float>(b) / 100.0f);
  SoundManager::PlayCue(&SoundManager::Building_Repaired);
  health = std::min(health, maxHealth);
}

void Building::OpenUpgrades() {
  UpgradeEffects::OpenWindow();
}

// Field order and the closing bar are part of the save format, so changing them would break lines
// already stored.
std::string Building::SaveLine() const {
  const Vec2 p = transform().position();
  return std::string(ToString(type)) + "|" + std::to_string(level) + "|" + FloatText(health) + "|" + FloatText(p.x) +
         "|" + FloatText(p.y) + "|";
}

void Building::Save(const std::string& key) {
  const std::string line = SaveLine();
  Prefs::SetString(key, line);
  Log::Info("[{}]", line);
}

void Building::ShowHealthBar(bool shown) {
  // The parent is switched because healthBar is just the fill; hiding that alone would leave the
  // rest of the bar visible.
  if (Image* fill = healthBar.Get(); fill != nullptr && fill->gameObject().parent() != nullptr) {
    fill->gameObject().parent()->SetActive(shown);
  }
}

}  // namespace nk
