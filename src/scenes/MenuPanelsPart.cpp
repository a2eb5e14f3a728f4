// The main menu's panels over the cards: settings (sound, language, the privacy terms and the
// studio's links), the privacy terms a player meets until accepting them, and the loading screen
// shown while a stage is on its way.
#include <string>

#include "core/HandleParts.h"
#include "frontend/LoadingBar.h"
#include "frontend/LocalizedText.h"
#include "frontend/MenuManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scenes/MenuContext.h"
#include "scenes/MenuSettings.h"

namespace nk {

namespace {

using menu_ui::Style;
using menu_ui::Wrapped;

constexpr Vec2 kSwitchSize{170.0f, 54.0f};
// Both switches of a pair start with this same face, so nothing marks the chosen one at build
// time; the manager is handed the faces.
constexpr Color kSwitchFace{0.30f, 0.22f, 0.16f, 1.0f};

// A settings row: its name on the left, two choices on the right.
void Row(MenuContext& ctx, GameObject& panel, float y, const char* english) {
  // Left alignment in a box from -290 to -70 makes the names start on one line whatever their
  // length.
  UiLabelStyle style = Style(24.0f, ui::kParchment, true);
  style.alignment = static_cast<int>(TextAlign::MiddleLeft);
  ui::Caption(ctx.scene, panel, english, Centred({0.5f, 1.0f}, {-180.0f, y}, {220.0f, 40.0f}), style);
}

// Returns the button's background image, not the button, because that is what the manager keeps
// for each choice. It relies on TextButton placing an Image on the button's own object.
Image& Switch(MenuContext& ctx, GameObject& panel, const char* name, const char* english, Vec2 at,
              void (MenuManager::*operation)()) {
  Button& button = ui::TextButton(ctx.scene, panel, name, english, Centred({0.5f, 1.0f}, at, kSwitchSize), kSwitchFace,
                                  Bind(ctx.manager, operation));
  return *button.GetComponent<Image>();
}

// x is the button's centre and the icon goes 126 to its left. At x = -100 the button covers -200
// to 0 and the icon -246 to -206; at x = 150 they cover 50 to 250 and 4 to 44, so the second icon
// fits the gap of 50 between the buttons.
void LinkButton(MenuContext& ctx, GameObject& panel, const char* name, const char* sprite, const char* english, float x,
                void (MenuManager::*operation)(), bool usable) {
  Button& button = ui::TextButton(ctx.scene, panel, name, english, Centred({0.5f, 1.0f}, {x, -318.0f}, {200.0f, 54.0f}),
                                  ui::kBlueButton, Bind(ctx.manager, operation));
  // The icon stands just before its button, in the gap the two buttons leave.
  ui::Sprite(ctx.scene, panel, "Icon", sprite, Centred({0.5f, 1.0f}, {x - 126.0f, -318.0f}, {40.0f, 40.0f}));
  // Without an address in the menu's data there is nothing to open.
  button.interactable = usable;
}

}  // namespace

void BuildMenuSettings(MenuContext& ctx) {
  GameObject* panel = nullptr;
  // Modal returns the full-screen cover and puts the framed panel in `panel`, which is null until
  // this call. The cover is what gets shown and hidden; the contents go on the panel.
  GameObject& root = menu_ui::Modal(ctx, "SettingsPanel", {640.0f, 500.0f}, panel);
  MenuManager& m = ctx.manager;
  m.settingsPanel = &root;
  ui::Caption(ctx.scene, *panel, "Settings", Centred({0.5f, 1.0f}, {0.0f, -44.0f}, {560.0f, 50.0f}), Style(40.0f, ui::kGold, true));
  Row(ctx, *panel, -124.0f, "Sound");
  m.audioOnFace = &Switch(ctx, *panel, "audio.on", "On", {60.0f, -124.0f}, &MenuManager::audioOn);
  m.audioOffFace = &Switch(ctx, *panel, "audio.off", "Off", {240.0f, -124.0f}, &MenuManager::audioOff);
  Row(ctx, *panel, -200.0f, "Language");
  // Each language is named in its own words, whatever the current one (the tables keep them).
  m.englishFace = &Switch(ctx, *panel, "lang.en", "English", {60.0f, -200.0f}, &MenuManager::setEnglishLanguage);
  m.russianFace = &Switch(ctx, *panel, "lang.ru", "Русский", {240.0f, -200.0f}, &MenuManager::setRussianLanguage);
  ui::Caption(ctx.scene, *panel, "Follow the studio", Centred({0.5f, 1.0f}, {0.0f, -268.0f}, {560.0f, 30.0f}),
              Style(20.0f, ui::kParchment, false));
  LinkButton(ctx, *panel, "settings.social", "menu.social", "Our page", -100.0f, &MenuManager::OpenFacebook,
             !ctx.settings.socialPage.empty());
  LinkButton(ctx, *panel, "settings.site", "menu.globe", "Web site", 150.0f, &MenuManager::OpenSite,
             !ctx.settings.webSite.empty());
  ui::TextButton(ctx.scene, *panel, "privacy.open", "Privacy terms", Centred({0.5f, 0.0f}, {-135.0f, 52.0f}, {250.0f, 56.0f}),
                 ui::kWood, Bind(m, &MenuManager::openPolicy));
  ui::TextButton(ctx.scene, *panel, "settings.close", "Close", Centred({0.5f, 0.0f}, {135.0f, 52.0f}, {250.0f, 56.0f}),
                 ui::kRedButton, Bind(m, &MenuManager::closeSettings));
  root.SetActive(false);
}

// Unlike the settings and loading screens, this one is not switched off at the end, so it is up as
// soon as the menu is built.
void BuildMenuPrivacy(MenuContext& ctx) {
  GameObject* panel = nullptr;
  // Shown from the start: a player meets it at every launch until accepting it.
  GameObject& root = menu_ui::Modal(ctx, "PrivacyPanel", {800.0f, 470.0f}, panel);
  MenuManager& m = ctx.manager;
  m.privacyPanel = &root;
  ui::Caption(ctx.scene, *panel, "Privacy terms", Centred({0.5f, 1.0f}, {0.0f, -46.0f}, {720.0f, 50.0f}), Style(40.0f, ui::kGold, true));
  // The terms run over two paragraphs, so the text wraps and starts at the top left corner of its
  // 720 by 260 box.
  UiLabelStyle body = Wrapped(20.0f, ui::kParchment, false);
  body.alignment = static_cast<int>(TextAlign::UpperLeft);
  ui::NamedCaption(ctx.scene, *panel, "privacy.text",
                   "Nightkeep keeps your progress (saved runs, best day, golden tokens and settings) on this device "
                   "and in your own cloud save. The game itself collects no personal data. Rewarded advertisements "
                   "are served by the advertising service, which may use an advertising identifier of the device to "
                   "choose and count them.\n\nAccept to play. Declining closes the game; you will be asked again "
                   "at the next start. You can read these terms again from the settings.",
                   Centred({0.5f, 0.5f}, {0.0f, 6.0f}, {720.0f, 260.0f}), body);
  ui::TextButton(ctx.scene, *panel, "privacy.decline", "Decline", Centred({0.5f, 0.0f}, {-150.0f, 52.0f}, {240.0f, 60.0f}),
                 ui::kRedButton, Bind(m, &MenuManager::DeclinePP));
  ui::TextButton(ctx.scene, *panel, "privacy.accept", "Accept", Centred({0.5f, 0.0f}, {150.0f, 52.0f}, {240.0f, 60.0f}),
                 ui::kGreenButton, Bind(m, &MenuManager::AcceptPP));
}

// Title and picture begin as those of stage 1 and are handed to the manager, which also holds the
// names and pictures LinkCards stored for each stage, so they can be changed to match the stage
// being loaded.
void BuildMenuLoading(MenuContext& ctx) {
  GameObject& root = ui::Cover(ctx.scene, ctx.canvas, "LoadScreen", menu_ui::kBackdropShade, true);
  MenuManager& m = ctx.manager;
  m.loadScreen = &root;
  Text& title = ui::NamedCaption(ctx.scene, root, "loading.stage", kMenuStages[0].name,
                                 Centred({0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 64.0f}), Style(52.0f, ui::kGold, true));
  m.loadingTitle = title.GetComponent<LocalizedText>();
  // The rim shares the picture's centre and is 16 units larger in both directions, which leaves a
  // border of 8 on each side.
  ui::Panel(ctx.scene, root, "PictureRim", Centred({0.5f, 0.5f}, {0.0f, 30.0f}, {528.0f, 304.0f}), menu_ui::kCardRim, 18.0f, false);
  m.loadingPicture = &ui::Sprite(ctx.scene, root, "Picture", "menu.card.1", Centred({0.5f, 0.5f}, {0.0f, 30.0f}, {512.0f, 288.0f}));
  ui::Caption(ctx.scene, root, "Loading…", Centred({0.5f, 0.0f}, {0.0f, 158.0f}, {600.0f, 30.0f}), Style(22.0f, ui::kParchment, true));
  ui::Panel(ctx.scene, root, "BarFrame", Centred({0.5f, 0.0f}, {0.0f, 124.0f}, {620.0f, 34.0f}), ui::kWoodDark, 17.0f, false);
  // The fill is 604 by 20 inside a frame of 620 by 34: 8 units stay free at the ends and 7 above
  // and below.
  GameObject& fill = ui::Panel(ctx.scene, root, "loading.bar", Centred({0.5f, 0.0f}, {0.0f, 124.0f}, {604.0f, 20.0f}), ui::kGold, 10.0f, false);
  Image& bar = *fill.GetComponent<Image>();
  bar.fillMethod = FillMethod::Horizontal;
  // Zero makes the bar empty when the screen first appears; with horizontal filling the amount
  // grows along its width. LoadingBar sits on the same object and is given this image to drive.
  bar.SetFillAmount(0.0f);
  LoadingBar& loading = fill.AddComponent<LoadingBar>();
  loading.fillBar = &bar;
  m.loadingBar = &loading;
  // The tip has no text yet; the manager keeps its LocalizedText so that an English tip can be set
  // and shown translated.
  Text& tip = ui::NamedCaption(ctx.scene, root, "loading.tip", "", Centred({0.5f, 0.0f}, {0.0f, 56.0f}, {820.0f, 56.0f}),
                               Wrapped(19.0f, ui::kParchment, false));
  m.loadingTip = tip.GetComponent<LocalizedText>();
  root.SetActive(false);
}

}  // namespace nk
