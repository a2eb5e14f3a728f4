#pragma once
// A placed or to-be-placed building. Under placement it is half-transparent, has no body collider,
// its working components (producer, tower, barracks) are off and it shows where its kind may
// stand; placement marks its footprint tiles as built on, pays the build bar's price and switches
// the working components on. Once placed it lives until zombies destroy it or the player demolishes
// it: a tap on one of its tiles opens its stats panel (by day), through which it is upgraded up to
// level 7 (each upgrade repairs it fully); it is partly repaired at every daybreak and writes its
// save line when the stage is saved. The castle's fall ends the run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BuildingType.h"
#include "core/MixedPrice.h"
#include "core/PlacedBuilding.h"
#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class BuildingButton;
class Image;
class SpriteRenderer;
class StatPanel;
class Tile;

class Building : public Behaviour<Building>, public PlacedBuilding {
 public:
  static constexpr int32_t kMaxLevel = 7;
  static constexpr Color kPlacingTint{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr Color kFreeSpot{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr Color kBlockedSpot = Color::Red();
  static constexpr float kMessageSeconds = 0.5f;

  BuildingType type = BuildingType::CASTLE;
  int32_t level = 1;
  float health = 100.0f;
  float maxHealth = 100.0f;
  Ref<SpriteRenderer> sr;
  MixedPrice upgradePrice;
  Ref<GameObject> placeParticle;
  Ref<Image> healthBar;  // the fill; its parent object is the bar
  Ref<BuildingButton> buildingButton;
  std::vector<Ref<GameObject>> levelObjects;
  Ref<GameObject> comfirmPanel;
  Vec2 tileOffset{};
  Vec2 placeOffset{};
  float placingRadius = 0.5f;
  bool isPlaced = false;
  std::vector<Ref<Tile>> tilesOccupied;
  std::vector<Ref<Component>> scriptsToEnable;
  Ref<Collider2D> defaultCollider;
  Ref<StatPanel> statPanel;

  Vec2 TileOffset() const { return tileOffset; }

  void OnStart() override;

  // --- Placement ---
  void Init();
  void HighlightPossiblePositions();
  void HidePossiblePositions();
  void SearchOccupiedTiles();
  void ClearOccupiedTiles();
  void CheckTilesAvailability();
  bool IsAvailableToBuild() const;
  void PlaceBuilding();
  void DecreaseCurrency();
  void CancelPlacement();

  // --- Level values ---
  // The price of the next upgrade; none for the castle and the great hall.
  std::optional<MixedPrice> GetUpgradePrice() const;
  void SetStats();

  // --- Life ---
  void OnClick() override;
  void Deselect() override;
  void SetStatsPanel();
  void OnClickUpgrade();
  void UpgradeSuccessful();
  void EnableUpgradesSprites(int32_t l);
  void TakeDamage(float damage) override;
  void DestroyBuilding();
  void PreDestroy();
  void CancelDestroy();
  void Heal() override;
  void OpenUpgrades();
  void Save(const std::string& key);
  // The save line: KIND|level|health|x|y|
  std::string SaveLine() const;

 private:
  template <class F>
  void ForEachPossiblePosition(F&& visit) const;
  void ApplyLevelFigure(int32_t figure);
  void ShowHealthBar(bool shown);
  void PaintPriceTexts();
};

}  // namespace nk
