/*
 * Builds a building's stat panel under the canvas and leaves it hidden. BuildStatPanel lays out
 * title, rows and buttons, stores the changeable labels in StatPanel, binds the buttons to the
 * building's methods, and finally gives the building its panel. The kind decides the contents:
 * upgradable kinds get next values, a second stat row, prices and an upgrade button, the great
 * hall gets a button for the permanent upgrades, and the castle gets no demolition controls.
 */
#include "scenes/BuildingPanelLayout.h"

#include <string>

#include "buildings/Building.h"
#include "buildings/PanelSide.h"
#include "buildings/StatPanel.h"
#include "core/BuildingKinds.h"
#include "core/HandleParts.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

// Canvas units (a hundredth of a world unit).
constexpr Vec2 kPanelSize{440.0f, 300.0f};
// At a side edge of the screen, halfway between the top bar and the build bar, where neither
// covers it; PanelSide picks the edge away from the building each time the panel opens.
constexpr float kPanelMargin = 12.0f;
// Canvas y grows upward, as FromTopLeft's negated `top` shows, so -6 puts the panel slightly below
// half height.
constexpr float kPanelRaise = -6.0f;
// The row offsets below depend on this height: rows starting at 64, 112 and 164 end at 104, 152
// and 204, so none overlap and the rest of the 300 units is left to the buttons.
constexpr float kRowHeight = 40.0f;
constexpr float kTitleRow = 10.0f;
constexpr float kHealthRow = 64.0f;
constexpr float kFigureRow = 112.0f;
constexpr float kPriceRow = 164.0f;
constexpr Vec2 kButtonSize{190.0f, 60.0f};
constexpr float kButtonMargin = 20.0f;

// An element whose top-left corner sits `left`, `top` units in from the parent's top-left.
UiPlace FromTopLeft(float left, float top, Vec2 size) { return {{0.0f, 1.0f}, {left, -top}, size}; }

UiLabelStyle Style(float size, Color color = Color::White(), bool bold = false) {
  UiLabelStyle style;
  style.fontSize = size;
  style.color = color;
  style.bold = bold;
  return style;
}

// "caption   now → next" on one row; `next` is left out for kinds that are not upgraded.
void AddStatRow(Scene& scene, GameObject& panel, float top, const std::string& caption, const std::string& name,
                Ref<Text>& now, Ref<Text>* next) {
  // The columns fit edge to edge: caption 16 to 176, current value 180 to 276, arrow 276 to 316,
  // next value 316 to 420. Widening one means moving its neighbours.
  ui::Caption(scene, panel, caption, FromTopLeft(16.0f, top, {160.0f, kRowHeight}), Style(26.0f, ui::kParchment));
  now = &ui::Label(scene, panel, "panel." + name + "Current", FromTopLeft(180.0f, top, {96.0f, kRowHeight}), Style(30.0f));
  // Without a next value the arrow is not made either, and the caller's StatPanel field stays
  // unset.
  if (next == nullptr) return;
  Text& nextText =
      ui::Label(scene, panel, "panel." + name + "Next", FromTopLeft(316.0f, top, {104.0f, kRowHeight}), Style(30.0f, ui::kGold));
  *next = &nextText;
  // The arrow hangs from the next value, so hiding it at the last level hides both.
  ui::Label(scene, nextText.gameObject(), "", {{0.0f, 0.5f}, {-40.0f, 0.0f}, {40.0f, kRowHeight}}, Style(30.0f)).text = "→";
}

void AddPriceGroup(Scene& scene, GameObject& panel, StatPanel& stats) {
  // The group starts at the panel's left edge and spans its width, so its children use the same x
  // columns as the stat rows, while their y counts from the top of the price row.
  GameObject& group = ui::Group(scene, panel, "UpgradePrice", FromTopLeft(0.0f, kPriceRow, {kPanelSize.x, kRowHeight}));
  ui::Caption(scene, group, "Upgrade", FromTopLeft(16.0f, 0.0f, {160.0f, kRowHeight}), Style(26.0f, ui::kParchment));
  // A 32-unit icon set 4 units down is centred in the 40-unit row. It ends at 212, two units
  // before its number, and the crystal pair keeps the same gap (332 and 334).
  ui::Sprite(scene, group, "WoodIcon", "icon.wood", FromTopLeft(180.0f, 4.0f, {32.0f, 32.0f}));
  stats.woodUpgradePriceText =
      &ui::Label(scene, group, "panel.woodPrice", FromTopLeft(214.0f, 0.0f, {80.0f, kRowHeight}), Style(30.0f));
  ui::Sprite(scene, group, "CrystalIcon", "icon.crystal", FromTopLeft(300.0f, 4.0f, {32.0f, 32.0f}));
  stats.crystalUpgradePriceText =
      &ui::Label(scene, group, "panel.crystalPrice", FromTopLeft(334.0f, 0.0f, {86.0f, kRowHeight}), Style(30.0f));
}

// The left button spans 20 to 210. The right one starts at 440 - 20 - 190 = 230, which leaves 20
// units between them.
UiPlace ButtonPlace(bool left) {
  return {{0.0f, 0.0f}, {left ? kButtonMargin : kPanelSize.x - kButtonMargin - kButtonSize.x, 16.0f}, kButtonSize};
}

void AddConfirmation(Scene& scene, GameObject& panel, Building& building) {
  GameObject& confirm = ui::Cover(scene, panel, "ConfirmPanel", ui::kWoodDark, true);
  UiLabelStyle question = Style(30.0f, Color::White(), true);
  question.alignment = 4;
  ui::Caption(scene, confirm, "Demolish this building? Nothing is refunded.", FromTopLeft(20.0f, 40.0f, {400.0f, 120.0f}),
              question)
      .wrap = true;
  // Both buttons reuse the panel's own slots. Keep takes the right one, where the panel's Demolish
  // button sits, so a second press on the same spot cancels instead of destroying.
  ui::TextButton(scene, confirm, "panel.confirm", "Demolish", ButtonPlace(true), ui::kRedButton,
                 Bind(building, &Building::DestroyBuilding));
  ui::TextButton(scene, confirm, "panel.cancel", "Keep", ButtonPlace(false), ui::kBlueButton,
                 Bind(building, &Building::CancelDestroy));
  confirm.SetActive(false);
  building.comfirmPanel = &confirm;
}

void AddControls(Scene& scene, GameObject& panel, const BuildingKindDef& def, Building& building) {
  if (IsUpgradable(def.type)) {
    ui::TextButton(scene, panel, "panel.upgrade", "Upgrade", ButtonPlace(true), ui::kGreenButton,
                   Bind(building, &Building::OnClickUpgrade), "Building_Upgrade");
  }
  // This button shares the left slot with Upgrade. They cannot collide, because the great hall is
  // not an upgradable kind.
  if (def.type == BuildingType::GREAT_HALL) {
    ui::TextButton(scene, panel, "panel.upgrades", "Upgrades", ButtonPlace(true), ui::kBlueButton,
                   Bind(building, &Building::OpenUpgrades));
  }
  // The castle cannot be demolished: the run stands on it.
  if (def.type == BuildingType::CASTLE) return;
  ui::TextButton(scene, panel, "panel.demolish", "Demolish", ButtonPlace(false), ui::kRedButton,
                 Bind(building, &Building::PreDestroy));
  // The castle's early return skips this as well, so its `comfirmPanel` is not set here.
  AddConfirmation(scene, panel, building);
}

}  // namespace

void BuildStatPanel(Scene& scene, GameObject& canvas, const BuildingKindDef& def, Building& building) {
  GameObject& panel =
      ui::Panel(scene, canvas, "StatPanel", {{1.0f, 0.5f}, {-kPanelMargin, kPanelRaise}, kPanelSize, Vec2{1.0f, 0.5f}}, ui::kWood);
  StatPanel& stats = panel.AddComponent<StatPanel>();
  PanelSide& side = panel.AddComponent<PanelSide>();
  side.building = &building.gameObject();
  // PanelSide gets the same margin and raise as the first placement, so changing sides keeps the
  // panel's distance from the edge and its height.
  side.margin = kPanelMargin;
  side.raise = kPanelRaise;
  UiLabelStyle title = Style(32.0f, ui::kGold, true);
  title.alignment = static_cast<int>(TextAlign::MiddleLeft);
  // The title runs from 16 to 296 and the level from 300 to 424, so the two can share one row
  // without touching.
  ui::Caption(scene, panel, def.name, FromTopLeft(16.0f, kTitleRow, {kPanelSize.x - 160.0f, 44.0f}), title);
  UiLabelStyle level = Style(26.0f, ui::kParchment, true);
  level.alignment = static_cast<int>(TextAlign::MiddleRight);
  stats.levelText =
      &ui::Label(scene, panel, "panel.level", FromTopLeft(kPanelSize.x - 140.0f, kTitleRow, {124.0f, 44.0f}), level);
  const bool upgradable = IsUpgradable(def.type);
  // The castle and great hall pass no next label and get this row alone, without figure or price
  // rows.
  AddStatRow(scene, panel, kHealthRow, "Health", "stat1", stats.stat1Current, upgradable ? &stats.stat1Next : nullptr);
  if (upgradable) {
    AddStatRow(scene, panel, kFigureRow, def.figureLabel, "stat2", stats.stat2Current, &stats.stat2Next);
    AddPriceGroup(scene, panel, stats);
  }
  AddControls(scene, panel, def, building);
  // Hidden only after all rows and controls have been added.
  panel.SetActive(false);
  building.statPanel = &stats;
}

}  // namespace nk
