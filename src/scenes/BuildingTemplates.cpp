/*
 * Turns one catalog entry into a template object for buildings of that kind. BuildBuildingTemplate
 * creates the root and its Building component, then hands them to helpers that attach the parts
 * and store pointers to them in the Building, so later code can reach the parts through it. The
 * component must therefore exist before the helpers run. Parts that belong to a later moment start
 * switched off: the upper level looks, the placement burst, the health bar and the producer. Kinds
 * with a production time also get a pickup, which is a template of its own and not a child of the
 * building.
 */
#include "scenes/BuildingTemplates.h"

#include <array>
#include <string>

#include "buildings/Building.h"
#include "buildings/PlaceEffect.h"
#include "buildings/ProduceCurrency.h"
#include "buildings/ResourceAnim.h"
#include "core/BuildingKinds.h"
#include "core/DestroyOnTime.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "scenes/BuildingPanelLayout.h"
#include "scenes/PhysicsLayers.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

// The body collider stays a little inside the footprint, so neighbours never touch.
constexpr float kColliderInset = 0.1f;
// Health bar: canvas units per footprint cell, and its height.
constexpr float kBarWidthPerCell = 80.0f;
constexpr float kBarHeight = 16.0f;
constexpr Color kBarFill{0.35f, 0.85f, 0.3f, 1.0f};

// Cell counts come from KindOf, not from the catalog entry, and are used unscaled as world units:
// a kind of 2 by 3 cells gives {2, 3}.
Vec2 FootprintSize(const BuildingKindDef& def) {
  const std::array<int, 2>& cells = KindOf(def.type).footprint;
  return {static_cast<float>(cells[0]), static_cast<float>(cells[1])};
}

void AddLevelVisuals(Scene& scene, GameObject& root, const BuildingKindDef& def, Building& building) {
  for (size_t i = 0; i < def.visuals.size(); ++i) {
    GameObject& look = scene.CreateObject("Level" + std::to_string(i + 1), &root);
    look.transform().SetLocalPosition(def.FootprintCentre());
    SpriteRenderer& sprite = look.AddComponent<SpriteRenderer>(def.visuals[i], def.visualSize);
    sprite.pivot = def.visualPivot;
    sprite.sortingOrder = kBuildingOrder;
    // Entry i of `levelObjects` is the look named Level i + 1, so the order of `visuals` is the
    // order of the levels. Only the first starts active, and `sr` points at its sprite.
    look.SetActive(i == 0);
    building.levelObjects.emplace_back(&look);
    if (i == 0) building.sr = &sprite;
  }
}

void AddCollider(GameObject& root, const BuildingKindDef& def, Building& building) {
  // Half the footprint less the inset: for 2 by 2 cells that is 1 - 0.1 = 0.9, so the body is 1.8
  // wide and two adjoining buildings keep 0.2 between them.
  const Vec2 half = FootprintSize(def) * 0.5f - Vec2{kColliderInset, kColliderInset};
  const Vec2 c = def.FootprintCentre();
  Collider2D& collider = root.AddComponent<Collider2D>();
  collider.SetPolygon({c + Vec2{-half.x, -half.y}, c + Vec2{half.x, -half.y}, c + half, c + Vec2{-half.x, half.y}});
  building.defaultCollider = &collider;
}

void AddPlaceEffect(Scene& scene, GameObject& root, const BuildingKindDef& def, const PlaceEffectDef& effect,
                    Building& building) {
  GameObject& burst = scene.CreateObject("PlaceParticle", &root);
  burst.transform().SetLocalPosition(def.FootprintCentre());
  const float size = effect.sizePerCell * FootprintSize(def).x;
  SpriteRenderer& sprite = burst.AddComponent<SpriteRenderer>(effect.sprite + ".0", Vec2{size, size});
  sprite.sortingOrder = kEffectOrder;
  PlaceEffect& play = burst.AddComponent<PlaceEffect>();
  play.spritePrefix = effect.sprite;
  play.frameCount = effect.frames;
  play.duration = effect.seconds;
  burst.SetActive(false);
  building.placeParticle = &burst;
}

GameObject& AddWorldCanvas(Scene& scene, GameObject& root, const BuildingKindDef& def) {
  GameObject& object = scene.CreateObject("Canvas", &root);
  // Just above the footprint's top edge, where the drawings' roofs reach.
  object.transform().SetLocalPosition(def.FootprintCentre() + Vec2{0.0f, FootprintSize(def).y * 0.5f + 0.15f});
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.pivot = {0.5f, 0.0f};
  rect.sizeDelta = {kBarWidthPerCell * FootprintSize(def).x, kBarHeight};
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.renderMode = CanvasMode::World;
  canvas.sortingOrder = kBuildingCanvasOrder;
  return object;
}

GameObject& AddPanelCanvas(Scene& scene, GameObject& root) {
  GameObject& object = scene.CreateObject("PanelCanvas", &root);
  object.AddComponent<RectTransform>();
  object.AddComponent<Canvas>().sortingOrder = kPanelCanvasOrder;
  return object;
}

void AddHealthBar(Scene& scene, GameObject& canvas, const BuildingKindDef& def, Building& building) {
  const float width = kBarWidthPerCell * FootprintSize(def).x;
  GameObject& bar = ui::Group(scene, canvas, "HealthBar", {{0.5f, 0.0f}, {}, {width, kBarHeight}});
  ui::Sprite(scene, bar, "Back", "ui.healthbar.back", {{0.5f, 0.5f}, {}, {width, kBarHeight}});
  // The fill is 6 units smaller each way, leaving a 3 unit rim of the back: two cells give a back
  // of 160 by 16 and a fill of 154 by 10.
  Image& fill = ui::Sprite(scene, bar, "Fill", "ui.healthbar.fill", {{0.5f, 0.5f}, {}, {width - 6.0f, kBarHeight - 6.0f}});
  fill.fillMethod = FillMethod::Horizontal;
  fill.color = kBarFill;
  // Hiding the group covers back and fill together, while the Building keeps the fill; showing the
  // bar means activating the fill's parent.
  bar.SetActive(false);
  building.healthBar = &fill;
}

void AddProducer(GameObject& root, const BuildingKindDef& def, GameObject& pickup, Building& building) {
  ProduceCurrency& producer = root.AddComponent<ProduceCurrency>();
  producer.timeToProduce = def.timeToProduce;
  // Everything but LUMBER yields crystal. BuildBuildingTemplate picks the pickup's icon by the
  // same test, so a new producing kind needs both changed together.
  producer.type = def.type == BuildingType::LUMBER ? CurrencyType::WOOD : CurrencyType::CRYSTAL;
  producer.pickupTemplate = &pickup;
  // The producer is off in the template and joins the list of scripts to enable, so a building
  // does not produce before that list is switched on.
  producer.SetEnabled(false);
  building.scriptsToEnable.emplace_back(&producer);
}

GameObject& BuildPickup(Scene& scene, const std::string& icon, const PickupDef& def) {
  GameObject& root = scene.CreateTemplate("Pickup");
  SpriteRenderer& sprite = root.AddComponent<SpriteRenderer>(icon, Vec2{def.iconSize, def.iconSize});
  sprite.sortingOrder = kEffectOrder;
  ResourceAnim& anim = root.AddComponent<ResourceAnim>();
  root.AddComponent<DestroyOnTime>(def.lifetime);
  GameObject& label = scene.CreateObject("Label", &root);
  // A centred icon reaches 0.5 of its size to the right, so 0.6 leaves a gap of a tenth before the
  // label's left edge, where its pivot lies.
  label.transform().SetLocalPosition({def.iconSize * 0.6f, 0.0f});
  RectTransform& rect = label.AddComponent<RectTransform>();
  rect.pivot = {0.0f, 0.5f};
  rect.sizeDelta = {160.0f, 50.0f};
  Canvas& canvas = label.AddComponent<Canvas>();
  canvas.renderMode = CanvasMode::World;
  canvas.sortingOrder = kBuildingCanvasOrder + 1;
  GameObject& textObject = scene.CreateObject("Text", &label);
  textObject.AddComponent<RectTransform>().Stretch();
  Text& text = textObject.AddComponent<Text>();
  text.fontSize = 40.0f;
  text.bold = true;
  text.outline = true;
  text.alignment = TextAlign::MiddleLeft;
  anim.text = &text;
  return root;
}

}  // namespace

GameObject& BuildBuildingTemplate(Scene& scene, const BuildingKindDef& def, const BuildingCatalog& catalog) {
  GameObject& root = scene.CreateTemplate("Building." + std::string(ToString(def.type)));
  root.SetTag("Building");
  root.SetLayer(layers::kBuildings);
  Building& building = root.AddComponent<Building>();
  building.type = def.type;
  building.tileOffset = def.tileOffset;
  building.placeOffset = def.placeOffset;
  building.placingRadius = def.placingRadius;
  // A catalog health of zero or less leaves the Building's own defaults; otherwise current and
  // maximum health start equal.
  if (def.health > 0.0f) building.health = building.maxHealth = def.health;
  AddCollider(root, def, building);
  AddLevelVisuals(scene, root, def, building);
  AddPlaceEffect(scene, root, def, catalog.placeEffect, building);
  AddHealthBar(scene, AddWorldCanvas(scene, root, def), def, building);
  BuildStatPanel(scene, AddPanelCanvas(scene, root), def, building);
  if (def.timeToProduce > 0.0f) {
    const std::string& icon = def.type == BuildingType::LUMBER ? catalog.pickup.woodIcon : catalog.pickup.crystalIcon;
    AddProducer(root, def, BuildPickup(scene, icon, catalog.pickup), building);
  }
  return root;
}

}  // namespace nk
