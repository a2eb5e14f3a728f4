// The map part of a stage: the tiles with their terrain, contents and pointer-sensitive colliders,
// the grid with build mode, the eight building templates and the build bar with its buttons.
#include <algorithm>
#include <array>
#include <string>

#include "buildings/Building.h"
#include "buildings/BuildingButton.h"
#include "buildings/BuildingManager.h"
#include "buildings/PriceMarks.h"
#include "core/BuildingKinds.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Grid.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/UiControl.h"
#include "progression/Tutorial.h"
#include "scenes/BuildingTemplates.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "scenes/UiKit.h"
#include "world/EventsButton.h"
#include "world/Tile.h"

namespace nk {

namespace {

// Tiles sit on a physics layer of their own that touches nothing: their colliders are only
// for the footprint query and for taps.
constexpr int kTileLayer = 8;
// Sprite variants per terrain and per content.
constexpr int kTerrainVariants = 4;

// Build bar: one slot per kind but the castle, whose button takes the middle slot until it stands.
constexpr int kBarSlots = 7;
constexpr float kButtonSize = 68.0f;
constexpr float kPriceIconSize = 20.0f;
constexpr float kPriceTextWidth = 42.0f;
constexpr float kPriceRowHeight = 22.0f;
// The kind's name shows above the bar's "BUILD" caption while the button is pressed or hovered.
constexpr float kNameRise = 92.0f;

// A stable pick of a sprite variant for a cell, so a stage looks the same on every run.
int Variant(StageMap::Cell cell, int count) {
  const unsigned h = static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u;
  return static_cast<int>((h >> 4) % static_cast<unsigned>(count));
}

// The content looks that suit each stage's mood.
std::string ContentSprite(TileSpecific spec, int stage, StageMap::Cell cell) {
  static constexpr std::array<std::array<int, 2>, 4> kTrees{{{0, 1}, {3, 3}, {3, 0}, {2, 1}}};
  static constexpr std::array<std::array<int, 2>, 4> kStones{{{0, 2}, {1, 1}, {0, 1}, {3, 2}}};
  const size_t s = static_cast<size_t>(std::clamp(stage, 1, 4) - 1);
  const size_t pick = static_cast<size_t>(Variant(cell, 2));
  switch (spec) {
    case TileSpecific::TREE: return "content.TREE." + std::to_string(kTrees[s][pick]);
    case TileSpecific::STONE: return "content.STONE." + std::to_string(kStones[s][pick]);
    case TileSpecific::GEM: return "content.GEM." + std::to_string(Variant(cell, 3));
    default: return {};
  }
}

void SeparateTileLayer(PhysicsWorld& physics) {
  for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer) physics.SetLayersCollide(kTileLayer, layer, false);
}

Tile& BuildTile(StageContext& ctx, GameObject& parent, const StageMap& map, StageMap::Cell cell) {
  GameObject& object = ctx.scene.CreateObject("Tile " + std::to_string(cell.x) + "," + std::to_string(cell.y), &parent);
  object.transform().SetPosition(map.CellCentre(cell));
  object.SetLayer(kTileLayer);
  const TileType type = map.TypeAt(cell);
  object.AddComponent<SpriteRenderer>("terrain." + std::string(ToString(type)) + "." +
                                      std::to_string(Variant(cell, kTerrainVariants)))
      .sortingOrder = kTerrainOrder;
  Collider2D& collider = object.AddComponent<Collider2D>();
  collider.SetBox({StageMap::kCellSize, StageMap::kCellSize});
  collider.SetSensor(true);
  collider.pointerSensitive = true;
  Tile& tile = object.AddComponent<Tile>();
  tile.type = type;
  tile.spec = map.SpecAt(cell);
  const std::string look = ContentSprite(tile.spec, ctx.stage, cell);
  if (!look.empty()) {
    GameObject& content = ctx.scene.CreateObject("Content", &object);
    // Content drawings stand on the cell: 64×88 pixels with the foot 56 pixels down.
    SpriteRenderer& sprite = content.AddComponent<SpriteRenderer>(look, Vec2{1.0f, 1.375f});
    sprite.pivot = {0.5f, 0.3636f};
    sprite.sortingOrder = kContentOrder;
  }
  return tile;
}

void BuildTiles(StageContext& ctx, const StageMap& map, GameManager* game) {
  GameObject& root = ctx.scene.CreateObject("Map");
  std::vector<Tile*> tiles(static_cast<size_t>(map.Width() * map.Height()));
  const auto at = [&](StageMap::Cell c) -> Tile*& { return tiles[static_cast<size_t>(c.y * map.Width() + c.x)]; };
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) at({x, y}) = &BuildTile(ctx, root, map, {x, y});
  }
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      Tile& tile = *at({x, y});
      for (StageMap::Cell n : map.Neighbours({x, y})) tile.neighbours.emplace_back(at(n));
      if (game == nullptr) continue;
      if (tile.spec == TileSpecific::TREE) game->treeTiles.emplace_back(&tile);
      if (tile.spec == TileSpecific::GEM) game->gemTiles.emplace_back(&tile);
    }
  }
}

void BuildBuildMode(StageContext& ctx, const StageMap& map) {
  GameObject& object = ctx.scene.CreateObject("BuildingManager");
  Grid& grid = object.AddComponent<Grid>();
  grid.cellSize = {StageMap::kCellSize, StageMap::kCellSize};
  grid.offset = map.Origin();
  object.AddComponent<BuildingManager>().grid = &grid;
}

// --- build bar ---

UiLabelStyle PriceStyle() {
  UiLabelStyle style;
  style.fontSize = 18.0f;
  style.bold = true;
  style.alignment = static_cast<int>(TextAlign::MiddleLeft);
  return style;
}

// One price row to the right of the button: an icon and the number.
Text& AddPrice(Scene& scene, GameObject& button, const std::string& kind, const char* currency, float anchorY) {
  const std::string icon = std::string("icon.") + currency;
  ui::Sprite(scene, button, icon, icon, {{1.0f, anchorY}, {kPriceIconSize + 2.0f, 0.0f}, {kPriceIconSize, kPriceIconSize}});
  return ui::Label(scene, button, "price." + kind + "." + currency,
                   {{1.0f, anchorY}, {kPriceIconSize + 2.0f + kPriceTextWidth, 0.0f}, {kPriceTextWidth, kPriceRowHeight}},
                   PriceStyle());
}

GameObject& AddTooltip(Scene& scene, GameObject& button, const std::string& name) {
  GameObject& tip = ui::Panel(scene, button, "Tooltip", {{0.5f, 1.0f}, {0.0f, kNameRise}, {220.0f, 40.0f}}, ui::kWoodDark,
                              12.0f, false);
  UiLabelStyle style;
  style.fontSize = 22.0f;
  style.color = ui::kParchment;
  ui::Caption(scene, tip, name, {{0.5f, 0.5f}, {}, {210.0f, 36.0f}}, style);
  tip.SetActive(false);
  return tip;
}

float SlotAnchor(BuildingType type) {
  return (static_cast<float>(KindOf(type).barSlot) + 0.5f) / static_cast<float>(kBarSlots);
}

BuildingButton& BuildButton(StageContext& ctx, GameObject& bar, const BuildingKindDef& def, GameObject& tmpl) {
  Scene& scene = ctx.scene;
  const std::string kind(ToString(def.type));
  const float priceWidth = kPriceIconSize + 2.0f + kPriceTextWidth;
  Image& face = ui::Sprite(scene, bar, "build." + kind, "ui.button." + kind,
                           Centred({SlotAnchor(def.type), 0.5f}, {-priceWidth * 0.5f, 0.0f}, {kButtonSize, kButtonSize}), true);
  GameObject& object = face.gameObject();
  object.AddComponent<Button>();
  object.AddComponent<UiControl>("build." + kind);
  EventsButton& events = object.AddComponent<EventsButton>();
  BuildingButton& button = object.AddComponent<BuildingButton>();
  button.type = def.type;
  button.buildingTemplate = &tmpl;
  button.woodPrice = def.buildPrice.woodPrice;
  button.crystalPrice = def.buildPrice.crystalPrice;
  button.woodPriceText = &AddPrice(scene, object, kind, "wood", 0.8f);
  button.crystalPriceText = &AddPrice(scene, object, kind, "crystal", 0.2f);
  button.woodPriceText->text = std::to_string(button.woodPrice);
  button.crystalPriceText->text = std::to_string(button.crystalPrice);
  button.overPanel = &AddTooltip(scene, object, def.name);
  // The button's own creation step makes the same link, but the buttons of the later kinds stay
  // hidden until the castle stands, and a continued run re-places its buildings before that.
  tmpl.GetComponent<Building>()->buildingButton = &button;
  events.AddEntry(EventsButton::Trigger::Enter, Bind(button, &BuildingButton::HoverOver));
  events.AddEntry(EventsButton::Trigger::Exit,
                  Bind(button, [](BuildingButton& b) { SetObjectShown(b.overPanel, false); }));
  // Until the castle stands only the castle can be built (the controller swaps them then).
  object.SetActive(def.type == BuildingType::CASTLE);
  return button;
}

GameObject& BuildBarParent(StageContext& ctx) {
  if (GameObject* bar = ctx.buildBar.Get()) return *bar;
  Log::Error("stage {}: no build bar from the core part; the build buttons go on the HUD", ctx.stage);
  if (!ctx.hudCanvas) ctx.hudCanvas = &ui::ScreenCanvas(ctx.scene, "HUD", 0);
  return *ctx.hudCanvas;
}

void LinkButton(GameManager& game, BuildingButton& button) {
  game.*KindOf(button.type).button = &button;
  game.buildingButtons.emplace_back(&button);
}

void BuildBar(StageContext& ctx, const BuildingCatalog& catalog, GameManager* game, Tutorial* tutorial) {
  GameObject& bar = BuildBarParent(ctx);
  PriceMarks& marks = bar.AddComponent<PriceMarks>();
  for (BuildingType type : kBuildingTypes) {
    GameObject& tmpl = *ctx.buildingTemplates[static_cast<size_t>(type)];
    BuildingButton& button = BuildButton(ctx, bar, catalog.Kind(type), tmpl);
    marks.buttons.emplace_back(&button);
    if (game != nullptr) LinkButton(*game, button);
    if (tutorial != nullptr) tutorial->buildingButtons.emplace_back(&button);
  }
}

}  // namespace

void BuildStageMap(StageContext& ctx) {
  const StageData& data = *ctx.data;
  GameObject* managers = ctx.managers.Get();
  GameManager* game = managers != nullptr ? managers->GetComponent<GameManager>() : nullptr;
  Tutorial* tutorial = managers != nullptr ? managers->GetComponent<Tutorial>() : nullptr;
  SeparateTileLayer(ctx.scene.physics());
  BuildTiles(ctx, data.map, game);
  BuildBuildMode(ctx, data.map);
  for (BuildingType type : kBuildingTypes) {
    ctx.buildingTemplates[static_cast<size_t>(type)] = &BuildBuildingTemplate(ctx.scene, data.catalog.Kind(type), data.catalog);
  }
  BuildBar(ctx, data.catalog, game, tutorial);
}

}  // namespace nk
