// The permanent upgrades of a stage: their levels from assets/templates/upgrades.json and the
// upgrade window the great hall opens, one row per upgrade with its icon, name, level, progress
// bar, current effect, and its price on the buy control.
#include <array>
#include <string>

#include "core/HandleParts.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "progression/EssenceCounter.h"
#include "progression/Upgrades.h"
#include "scenes/StageContext.h"
#include "scenes/StageData.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

// Over the HUD and over the great hall's own panel (15) it is opened from, under the pause menu
// and the game-over window (20).
constexpr int kUpgradeWindowOrder = 16;
// Layout in canvas units. The header and footer heights also feed the panel's height and the rows'
// positions, so a change here moves both together.
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 76.0f;
constexpr float kRowGap = 6.0f;
constexpr float kHeaderHeight = 104.0f;
constexpr float kFooterHeight = 84.0f;
// The window is tall enough to reach the build bar; nothing of the bar may show through it.
constexpr Color kOpaqueWood{ui::kWood.r, ui::kWood.g, ui::kWood.b, 1.0f};

// One table entry drives a whole upgrade: its starting levels, its row in the window and the
// method its Buy button calls.
struct RowDef {
  const char* line;    // the line's name in automation and in the templates file
  const char* object;  // the row's object: "<object>/Upgrade" is its buy control
  const char* title;
  const char* effect;
  // Pointers to members of Upgrades, applied to the live component with .*, so the code below
  // handles the five lines without a branch for each.
  UpgradeStuff Upgrades::*stuff;
  void (Upgrades::*buy)();
};

// The order is both the top-to-bottom order on screen and the index into the templates' lines:
// ApplyLevels pairs entry i with lines[i] and compares no names. Reordering this table alone would
// give an upgrade another one's levels.
constexpr std::array<RowDef, 5> kRows = {{
    {"atkSpeed", "PlayerAttackSpeedObject", "Attack speed", "Your hero shoots faster", &Upgrades::atkSpeed,
     &Upgrades::BuyAtkSpeed},
    {"playerDmg", "PlayerDamageObject", "Arrow damage", "Each arrow hits harder", &Upgrades::playerDmg,
     &Upgrades::BuyPlayerDamage},
    {"zombieHp", "ZombieHPObject", "Weaker zombies", "Zombies come with less health", &Upgrades::zombieHp,
     &Upgrades::BuyZombieHp},
    {"buildingHeal", "BuildingHealObject", "Dawn repairs", "More repaired at each daybreak", &Upgrades::buildingHeal,
     &Upgrades::BuyBuildingHeal},
    {"slow", "PlayerSlowObject", "Frost arrows", "Zombies hit by arrows walk slower", &Upgrades::slow, &Upgrades::BuySlow},
}};

// Overwrites whatever levels the component held, so levels from elsewhere must be put in after
// this has run.
void ApplyLevels(Upgrades& upgrades, const UpgradeTemplates& templates) {
  for (size_t i = 0; i < kRows.size(); ++i) {
    UpgradeStuff& stuff = upgrades.*kRows[i].stuff;
    stuff.level = templates.lines[i].startLevel;
    stuff.maxLevel = templates.lines[i].maxLevel;
  }
}

// The fill is a child of the dark back, centred and of the same size; progress shows through its
// fill amount, not its width. It starts empty, and the returned image is what the caller keeps for
// updating.
Image& ProgressBar(Scene& scene, GameObject& row, const std::string& name, const UiPlace& place) {
  GameObject& back = ui::Panel(scene, row, name + ".bar", place, {0.10f, 0.07f, 0.05f, 1.0f}, 8.0f, false);
  GameObject& fill = ui::Panel(scene, back, name + ".fill", {{0.5f, 0.5f}, {}, place.size}, ui::kGold, 8.0f, false);
  Image& image = *fill.GetComponent<Image>();
  image.fillMethod = FillMethod::Horizontal;
  image.SetFillAmount(0.0f);
  return image;
}

// The buy control and the price on it; hidden together once the line is at its top level.
void BuyControl(Scene& scene, GameObject& row, Upgrades& upgrades, const RowDef& def, UpgradeStuff& stuff) {
  // The bare name, such as "upgrades.slow", belongs to the Buy button; the parts around it add a
  // suffix, as in "upgrades.slow.price".
  const std::string name = std::string("upgrades.") + def.line;
  // In this 212-wide group the price plate covers 0 to 88 and the button 92 to 212, which leaves a
  // gap of 4.
  GameObject& group = ui::Group(scene, row, "Upgrade", Centred({1.0f, 0.5f}, {-112.0f, 0.0f}, {212.0f, 64.0f}));
  GameObject& price = ui::Panel(scene, group, name + ".pricePlate", Centred({0.0f, 0.5f}, {44.0f, 0.0f}, {88.0f, 44.0f}),
                                ui::kWoodDark, 12.0f, false);
  ui::Sprite(scene, price, name + ".priceIcon", "icon.essence", Centred({0.0f, 0.5f}, {18.0f, 0.0f}, {30.0f, 30.0f}));
  stuff.priceText = &ui::Label(scene, price, name + ".price", Centred({0.0f, 0.5f}, {60.0f, 0.0f}, {52.0f, 36.0f}),
                               ui::Style(22.0f, ui::kGold, true, ui::kAlignLeft));
  ui::TextButton(scene, group, name, "Buy", Centred({1.0f, 0.5f}, {-60.0f, 0.0f}, {120.0f, 54.0f}), ui::kGreenButton,
                 Bind(upgrades, def.buy));
}

// Builds one row with its centre at y, measured from the panel's top edge, and stores the level
// text, bar, value text and price text in the line's UpgradeStuff. No text is written to those
// labels here.
void BuildRow(Scene& scene, GameObject& panel, Upgrades& upgrades, const RowDef& def, float y) {
  UpgradeStuff& stuff = upgrades.*def.stuff;
  // The line's name also picks the icon sprite: "slow" needs "icon.upgrade.slow", so renaming a
  // line means renaming its sprite too.
  const std::string name = std::string("upgrades.") + def.line;
  GameObject& row =
      ui::Panel(scene, panel, def.object, Centred({0.5f, 1.0f}, {0.0f, y}, {kRowWidth, kRowHeight}), ui::kWoodDark, 16.0f, false);
  // Columns from the row's left edge: icon 14 to 74, title and effect 90 to 330, level and bar 355
  // to 505, value 515 to 645. The buy group hangs from the right edge and covers 662 to 874 of
  // 880, so a narrower row would push it into the value.
  ui::Sprite(scene, row, name + ".icon", std::string("icon.upgrade.") + def.line,
             Centred({0.0f, 0.5f}, {44.0f, 0.0f}, {60.0f, 60.0f}));
  ui::Caption(scene, row, def.title, Centred({0.0f, 0.5f}, {210.0f, 13.0f}, {240.0f, 32.0f}),
              ui::Style(24.0f, ui::kGold, true, ui::kAlignLeft));
  ui::Caption(scene, row, def.effect, Centred({0.0f, 0.5f}, {210.0f, -16.0f}, {240.0f, 24.0f}),
              ui::Style(16.0f, ui::kParchment, false, ui::kAlignLeft));
  stuff.lvlText = &ui::Label(scene, row, name + ".level", Centred({0.0f, 0.5f}, {430.0f, 13.0f}, {150.0f, 30.0f}),
                             ui::Style(22.0f, Color::White(), true));
  stuff.pbFiller = &ProgressBar(scene, row, name, Centred({0.0f, 0.5f}, {430.0f, -15.0f}, {150.0f, 14.0f}));
  stuff.currentValueText = &ui::Label(scene, row, name + ".value", Centred({0.0f, 0.5f}, {580.0f, 0.0f}, {130.0f, 44.0f}),
                                      ui::Style(30.0f, {0.55f, 0.95f, 0.45f, 1.0f}, true));
  BuyControl(scene, row, upgrades, def, stuff);
}

void BuildHeader(Scene& scene, GameObject& panel) {
  ui::Caption(scene, panel, "Upgrades", Centred({0.5f, 1.0f}, {0.0f, -36.0f}, {500.0f, 48.0f}), ui::Style(38.0f, ui::kGold, true));
  ui::Caption(scene, panel, "Spend essence from fallen zombies on lasting strength",
              Centred({0.5f, 1.0f}, {0.0f, -74.0f}, {560.0f, 26.0f}), ui::Style(20.0f, ui::kParchment));
  // The essence stock sits left of the subtitle: it ends 166 from the panel's left edge, and the
  // 560-wide subtitle starts at 180 in a panel 920 wide.
  GameObject& stock = ui::Panel(scene, panel, "upgrades.stock", Centred({0.0f, 1.0f}, {96.0f, -48.0f}, {140.0f, 48.0f}),
                                ui::kWoodDark, 14.0f, false);
  ui::Sprite(scene, stock, "upgrades.stockIcon", "icon.essence", Centred({0.0f, 0.5f}, {26.0f, 0.0f}, {36.0f, 36.0f}));
  Text& count = ui::Label(scene, stock, "upgrades.essence", Centred({0.0f, 0.5f}, {88.0f, 0.0f}, {88.0f, 40.0f}),
                          ui::Style(26.0f, Color::White(), true, ui::kAlignLeft));
  // The counter gets its label here, since the label is created without text.
  stock.AddComponent<EssenceCounter>().text = &count;
}

// Builds the window once and returns it hidden; closing it hides it again rather than destroying
// it, so the labels and bars stored in Upgrades stay in place between openings.
GameObject& BuildWindow(Scene& scene, Upgrades& upgrades) {
  GameObject& canvas = ui::ScreenCanvas(scene, "UpgradeCanvas", kUpgradeWindowOrder);
  GameObject& window = ui::Cover(scene, canvas, "UpgradeWindow", ui::kDim, true);
  // Counts a gap after the last row as well: 5 × (76 + 6) = 410, which makes the panel 104 + 410 +
  // 84 = 598 high.
  const float rowsHeight = static_cast<float>(kRows.size()) * (kRowHeight + kRowGap);
  GameObject& panel =
      ui::Panel(scene, window, "UpgradePanel",
                Centred({0.5f, 0.5f}, {}, {kRowWidth + 40.0f, kHeaderHeight + rowsHeight + kFooterHeight}), kOpaqueWood, 24.0f);
  BuildHeader(scene, panel);
  for (size_t i = 0; i < kRows.size(); ++i) {
    // Row centres run down from the panel's top: the first is at -104 - 38 = -142, the fifth at
    // -142 - 4 × 82 = -470. The fifth row ends at -508, and the last gap and the footer fill the
    // rest down to -598.
    const float y = -kHeaderHeight - kRowHeight * 0.5f - static_cast<float>(i) * (kRowHeight + kRowGap);
    BuildRow(scene, panel, upgrades, kRows[i], y);
  }
  // The button's action captures this handle by value, because the local reference ends with this
  // function while the action lives on. Get() is tested before use in case the window is gone.
  Ref<GameObject> windowRef(&window);
  ui::TextButton(scene, panel, "upgrades.close", "Close", Centred({0.5f, 0.0f}, {0.0f, 40.0f}, {220.0f, 52.0f}),
                 ui::kRedButton, [windowRef] {
                   if (GameObject* w = windowRef.Get()) w->SetActive(false);
                 });
  window.SetActive(false);
  return window;
}

}  // namespace

// Needs ctx.data to be set already. Without a managers object or an Upgrades component on it, the
// stage gets no upgrade window and no levels are applied.
void BuildStageUpgrades(StageContext& ctx) {
  Upgrades* upgrades = ctx.managers ? ctx.managers->GetComponent<Upgrades>() : nullptr;
  if (upgrades == nullptr) return;
  ApplyLevels(*upgrades, ctx.data->upgrades);
  upgrades->upgradeWindow = &BuildWindow(ctx.scene, *upgrades);
}

}  // namespace nk
