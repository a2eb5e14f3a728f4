// The core of a stage scene: camera, canvases, the managers of the run, and the HUD, pause menu,
// game-over window, toast, banner and tutorial hints that they drive.
#include <string>

#include "ads/Ads.h"
#include "core/CurrencyManager.h"
#include "core/DestroyOnTime.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/MessageHandler.h"
#include "core/SoundManager.h"
#include "frontend/GameOver.h"
#include "frontend/LocalizedText.h"
#include "frontend/ScreenFade.h"
#include "persistence/CorvelSaveManager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveManager2.h"
#include "persistence/SaveManager3.h"
#include "persistence/SaveManager4.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UiControl.h"
#include "progression/Tutorial.h"
#include "progression/Upgrades.h"
#include "scenes/AppServices.h"
#include "scenes/StageContext.h"
#include "scenes/UiKit.h"
#include "world/DayNightManager.h"
#include "world/DuskWarning.h"
#include "world/FastForwardLook.h"

namespace nk {

namespace {


// Canvas orders, bottom to top.
constexpr int kFogOrder = 0;
// Above the fog at 0, so the night's darkness does not cover the controls; windows lie over the
// HUD and the fade over both.
constexpr int kHudOrder = 10;
constexpr int kWindowOrder = 20;
// 30: the advertisement card (the offers part).
constexpr int kFadeOrder = 40;

// The stage's own save store; the scene of stage N holds only the copy for N.
void AddSaveStore(GameObject& managers, int stage) {
  // Stage 1 has no case of its own: it takes the default, as would any number outside 2 to 4.
  switch (stage) {
    case 2: managers.AddComponent<SaveManager2>(); break;
    case 3: managers.AddComponent<SaveManager3>(); break;
    case 4: managers.AddComponent<SaveManager4>(); break;
    default: managers.AddComponent<SaveManager>(); break;
  }
}

// Pointers to components of the one Managers object, used to pass them between the builders of
// this part. CreateManagers fills all five from AddComponent, so none is null.
struct Managers {
  GameManager* game;
  CurrencyManager* ledger;
  DayNightManager* clock;
  MessageHandler* toast;
  Tutorial* tutorial;
};

// The components go on a single object, which ctx.managers keeps for the later parts. Upgrades,
// the save store and Ads are added but not returned, because no builder here links anything to
// them.
Managers CreateManagers(StageContext& ctx) {
  GameObject& object = ctx.scene.CreateObject("Managers");
  ctx.managers = &object;
  Managers m{};
  m.game = &object.AddComponent<GameManager>();
  m.game->isMobile = true;
  m.ledger = &object.AddComponent<CurrencyManager>();
  m.clock = &object.AddComponent<DayNightManager>();
  m.toast = &object.AddComponent<MessageHandler>();
  object.AddComponent<Upgrades>();
  m.tutorial = &object.AddComponent<Tutorial>();
  AddSaveStore(object, ctx.stage);
  object.AddComponent<Ads>();
  return m;
}

// Runs before the HUD builders because they dereference ctx.hudCanvas, which is empty until then.
// ctx.worldCanvas is filled here for parts built later.
void CreateCameraAndCanvases(StageContext& ctx) {
  GameObject& camera = ctx.scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>().orthographicSize = 6.5f;
  ctx.hudCanvas = &ui::ScreenCanvas(ctx.scene, "HUD", kHudOrder);
  GameObject& world = ctx.scene.CreateObject("WorldCanvas");
  world.AddComponent<RectTransform>();
  world.AddComponent<Canvas>().renderMode = CanvasMode::World;
  ctx.worldCanvas = &world;
}

using ui::Style;

// One amount of the resource bar: its icon and its number. The bar is narrow enough to leave the
// dial its place at the top centre of the narrowest screen (960 canvas units, 4:3).
constexpr float kSlotWidth = 100.0f;

// Slots count from 0 and are 100 units apart. For slot 2, x is 206: the icon covers 207 to 241 and
// the number 242 to 302, ending before the next slot at 306.
Ref<Text> ResourceSlot(Scene& scene, GameObject& bar, const char* name, const char* icon, int slot) {
  const float x = 6.0f + kSlotWidth * static_cast<float>(slot);
  ui::Sprite(scene, bar, std::string(name) + ".icon", icon, Centred({0.0f, 0.5f}, {x + 18.0f, 0.0f}, {34.0f, 34.0f}));
  Text& text = ui::Label(scene, bar, name, Centred({0.0f, 0.5f}, {x + 66.0f, 0.0f}, {60.0f, 40.0f}),
                         Style(24.0f, Color::White(), true, ui::kAlignLeft));
  return &text;
}

void BuildResourceBar(StageContext& ctx, CurrencyManager& ledger) {
  Scene& scene = ctx.scene;
  // Four slots plus 12 units make 412, so with a margin of 8 the bar ends at 420. On a canvas 960
  // wide the dial covers 430 to 530, which leaves 10 units; a fifth slot would run into it.
  const float width = 4.0f * kSlotWidth + 12.0f;
  GameObject& bar = ui::Panel(scene, *ctx.hudCanvas, "ResourceBar",
                              Centred({0.0f, 1.0f}, {8.0f + width * 0.5f, -38.0f}, {width, 56.0f}), ui::kWood, 18.0f);
  ledger.woodText = ResourceSlot(scene, bar, "hud.wood", "icon.wood", 0);
  ledger.crystalText = ResourceSlot(scene, bar, "hud.crystal", "icon.crystal", 1);
  ledger.essenceText = ResourceSlot(scene, bar, "hud.essence", "icon.essence", 2);
  ledger.tokensText = ResourceSlot(scene, bar, "hud.tokens", "icon.token", 3);

  // The badge opens the token exchange (the offers part gives it its listener).
  Button& badge = ui::IconButton(scene, *ctx.hudCanvas, "tokens.open", "icon.token.badge",
                                 Centred({1.0f, 1.0f}, {-128.0f, -42.0f}, {64.0f, 64.0f}), {});
  ctx.tokenBadge = &badge;
  // The ledger holds two token labels: the one in the bar and this one, a child of the badge.
  ledger.tokensInShieldText =
      &ui::Label(scene, badge.gameObject(), "hud.tokensBadge", Centred({0.5f, 0.5f}, {0.0f, -2.0f}, {52.0f, 30.0f}),
                 Style(20.0f, ui::kGold, true));
}

// The countdown to nightfall, under the day plate where the kill counter shows at night.
void BuildDuskWarning(StageContext& ctx) {
  // This is the kill counter's place too, 172 units below the top edge, so the two must not be
  // active together. Both are built inactive.
  GameObject& plate = ui::Panel(ctx.scene, *ctx.hudCanvas, "DuskPlate", Centred({0.5f, 1.0f}, {0.0f, -172.0f}, {220.0f, 34.0f}),
                                {0.55f, 0.22f, 0.06f, 0.92f}, 12.0f, false);
  // The component sits on the canvas and not on the plate it is given to show, so switching the
  // plate off leaves the object carrying the component active.
  DuskWarning& warning = ctx.hudCanvas->AddComponent<DuskWarning>();
  warning.shownObject = &plate;
  warning.text = &ui::Label(ctx.scene, plate, "hud.dusk", Centred({0.5f, 0.5f}, {}, {206.0f, 34.0f}),
                            Style(22.0f, Color::White(), true));
  plate.SetActive(false);
}

void BuildClock(StageContext& ctx, DayNightManager& clock) {
  Scene& scene = ctx.scene;
  GameObject& hud = *ctx.hudCanvas;
  // One handler serves both the dial and the button beside it, so the two cannot drift apart in
  // what they do.
  const auto fastForward = Bind(clock, &DayNightManager::FastenTimeSpeed);
  // The dial itself is the second fast-forward control: a tap on the clock hurries the day. The
  // button stays upright; only its face turns with the hours.
  Button& dial = ui::IconButton(scene, hud, "hud.dial", "ui.white.circle",
                                Centred({0.5f, 1.0f}, {0.0f, -60.0f}, {100.0f, 100.0f}), fastForward);
  // The button's own circle is made invisible and stays as the tap area; what the player sees is
  // the face drawn as its child.
  dial.GetComponent<Image>()->color = Color::Clear();
  Image& face = ui::Sprite(scene, dial.gameObject(), "DialFace", "ui.dial", Centred({0.5f, 0.5f}, {}, {100.0f, 100.0f}));
  clock.dayNightTransform = &face.gameObject();
  clock.speedButton2 = &dial;
  // The pointer is a child of the HUD and not of the face, so it stays at the top while the face
  // turns.
  ui::Sprite(scene, hud, "DialPointer", "ui.dial.pointer", Centred({0.5f, 1.0f}, {0.0f, -14.0f}, {24.0f, 24.0f}));
  clock.speedButton = &ui::IconButton(scene, hud, "speed", "ui.fastforward",
                                      Centred({0.5f, 1.0f}, {88.0f, -60.0f}, {56.0f, 56.0f}), fastForward);
  clock.speedButton->gameObject().AddComponent<FastForwardLook>();
  ui::Panel(scene, hud, "DayPlate", Centred({0.5f, 1.0f}, {0.0f, -132.0f}, {160.0f, 34.0f}), ui::kWoodDark, 12.0f, false);
  clock.dayNumText =
      &ui::Label(scene, hud, "hud.day", Centred({0.5f, 1.0f}, {0.0f, -132.0f}, {160.0f, 34.0f}), Style(24.0f, ui::kGold, true));

  GameObject& counter = ui::Panel(scene, hud, "hud.enemyCount", Centred({0.5f, 1.0f}, {0.0f, -172.0f}, {120.0f, 34.0f}),
                                  {0.45f, 0.08f, 0.08f, 0.9f}, 12.0f, false);
  // The number is a Text on the panel's own object, not a child label, so whoever holds
  // ctx.enemyCount finds the text right there and hides panel and number at once. Its style is
  // therefore set by hand.
  Text& count = counter.AddComponent<Text>();
  count.fontSize = 24.0f;
  count.bold = true;
  count.outline = true;
  counter.AddComponent<UiControl>("hud.enemyCount");
  counter.SetActive(false);
  ctx.enemyCount = &counter;
  BuildDuskWarning(ctx);
}

void BuildFog(StageContext& ctx, DayNightManager& clock) {
  GameObject& canvas = ui::ScreenCanvas(ctx.scene, "FogCanvas", kFogOrder);
  // Passive: taps must reach the map and the HUD through the darkness.
  GameObject& fog = ui::Cover(ctx.scene, canvas, "Fog", Color::Clear(), false);
  // The cover starts fully transparent and the clock holds its image, so the depth of the darkness
  // is the clock's to set.
  clock.fogImage = fog.GetComponent<Image>();
  clock.fogImage->sprite = "ui.fog";  // the darkness lets the night's fight show through
}

// The strip is left empty for the map part, which reaches it through ctx. The caption's box spans
// 114 to 142 from the bottom and so rests on the bar's upper edge, 60 + 108 / 2 = 114.
void BuildBuildBar(StageContext& ctx) {
  Scene& scene = ctx.scene;
  GameObject& bar = ui::Panel(scene, *ctx.hudCanvas, "BuildBar", Centred({0.5f, 0.0f}, {0.0f, 60.0f}, {940.0f, 108.0f}),
                              ui::kWood, 20.0f);
  bar.SetTag("BuildBar");
  ctx.buildBar = &bar;
  Text& caption = ui::Caption(scene, *ctx.hudCanvas, "BUILD", Centred({0.5f, 0.0f}, {0.0f, 128.0f}, {200.0f, 28.0f}),
                              Style(22.0f, ui::kParchment, true));
  caption.gameObject().SetTag("BuildBarText");
  ctx.buildBarText = &caption.gameObject();
}

void BuildPauseButton(StageContext& ctx, GameManager& game) {
  ui::IconButton(ctx.scene, *ctx.hudCanvas, "pause", "ui.pause", Centred({1.0f, 1.0f}, {-46.0f, -42.0f}, {62.0f, 62.0f}),
                 Bind(game, &GameManager::PauseMenu));
}

// Band and text stay active and start with alpha 0 instead of being switched off. MessageHandler
// gets both, as a message on its band needs the two made visible.
void BuildToast(StageContext& ctx, MessageHandler& toast) {
  GameObject& band = ui::Panel(ctx.scene, *ctx.hudCanvas, "ToastBand", Centred({0.5f, 0.64f}, {}, {900.0f, 62.0f}),
                               Color::Clear(), 16.0f, false);
  toast.backgroundImage = band.GetComponent<Image>();
  UiLabelStyle style = Style(30.0f, {1.0f, 1.0f, 1.0f, 0.0f}, true);
  style.outline = false;
  toast.messageText = &ui::Label(ctx.scene, band, "toast", Centred({0.5f, 0.5f}, {}, {880.0f, 56.0f}), style);
}

// Built complete but inactive; a later part reaches it through ctx.victoryWindow. The trim is 20
// units smaller each way, leaving an edge of 10 all round.
void BuildVictoryBanner(StageContext& ctx) {
  Scene& scene = ctx.scene;
  GameObject& banner = ui::Panel(scene, *ctx.hudCanvas, "VictoryBanner", Centred({0.5f, 0.6f}, {}, {660.0f, 132.0f}),
                                 ui::kWoodDark, 22.0f, false);
  ui::Panel(scene, banner, "Trim", Centred({0.5f, 0.5f}, {}, {640.0f, 112.0f}), {1.0f, 0.84f, 0.35f, 0.25f}, 18.0f, false);
  ui::Caption(scene, banner, "Night cleared!", Centred({0.5f, 0.5f}, {0.0f, 18.0f}, {620.0f, 56.0f}),
              Style(46.0f, ui::kGold, true));
  ui::Caption(scene, banner, "The sun rises over your keep", Centred({0.5f, 0.5f}, {0.0f, -34.0f}, {620.0f, 32.0f}),
              Style(24.0f, ui::kParchment));
  banner.SetActive(false);
  ctx.victoryWindow = &banner;
}

// Hint cards stand at a side of the screen, below the top bar and above the sticks, so they
// never cover the middle of the map where the castle goes or the fight happens.
constexpr Vec2 kHintSize{380.0f, 220.0f};
constexpr float kButtonlessHintHeight = 160.0f;  // a card without a button: the text alone
// The resource bar reaches 38 + 28 = 66 units down, so a card starting at 80 clears it by 14.
constexpr float kHintTop = 80.0f;  // canvas units below the top edge
constexpr float kHintMargin = 10.0f;

// A hint card of the tutorial, hidden until the tutorial shows it, at the left edge: across from
// the building panels on the right. Its text is named (`hint.NAME`) so the layout can be checked.
GameObject& Hint(StageContext& ctx, const char* name, const char* english, bool hasButton = true) {
  const Vec2 size{kHintSize.x, hasButton ? kHintSize.y : kButtonlessHintHeight};
  // The pivot at the top left corner lets both heights start at the same point: a card of 220
  // reaches from 80 to 300 units below the top, one of 160 from 80 to 240. With a centred pivot
  // the offset would have to change with the height.
  GameObject& card = ui::Panel(ctx.scene, *ctx.hudCanvas, std::string(name) + "Card",
                               {{0.0f, 1.0f}, {kHintMargin, -kHintTop}, size, Vec2{0.0f, 1.0f}}, ui::kParchment, 18.0f);
  UiLabelStyle style = Style(22.0f, {0.22f, 0.14f, 0.09f, 1.0f}, true);
  style.outline = false;
  // The text box covers 8 to 152 units from the card's top in both sizes. In a card of 220 the
  // button lies at 165 to 211; in one of 160, 8 units stay free below the text.
  Text& text = ui::Label(ctx.scene, card, std::string("hint.") + name,
                         Centred({0.5f, 1.0f}, {0.0f, -80.0f}, {kHintSize.x - 28.0f, 144.0f}), style);
  text.gameObject().AddComponent<LocalizedText>(english);
  text.wrap = true;
  card.SetActive(false);
  return card;
}

void HintButton(StageContext& ctx, GameObject& card, const char* name, std::function<void()> onClick) {
  ui::TextButton(ctx.scene, card, name, "Got it", Centred({0.5f, 0.0f}, {0.0f, 32.0f}, {170.0f, 46.0f}), ui::kGreenButton,
                 std::move(onClick));
}

void BuildTutorial(StageContext& ctx, Tutorial& tutorial, DayNightManager& clock) {
  GameObject& move = Hint(ctx, "move",
                         "Drag the left stick (or press W A S D) to walk. At night, the right stick (or the mouse) "
                         "fires your arrows.");
  HintButton(ctx, move, "tutorial.move", Bind(tutorial, &Tutorial::OnClickMoveTutorial));
  // The one card without a button, so the player cannot dismiss it from the card itself; the
  // tutorial holds it as castleTutorial.
  GameObject& castle = Hint(ctx, "castle",
                            "Place your castle: press the castle button below, then tap open ground. Grey squares "
                            "show where it stands, red ones where it cannot.",
                            false);
  GameObject& resources = Hint(ctx, "resources",
                               "Build a lumber mill by the trees and a crystal mine by the gems. At night zombies come "
                               "from the map's edges: towers shoot them by themselves.");
  HintButton(ctx, resources, "tutorial.resources", Bind(tutorial, &Tutorial::OnResourceTutorialFinished));
  GameObject& night = Hint(ctx, "night",
                           "Night! Zombies march in from the edges of the map. Towers fire on their own; fire "
                           "your arrows with the right stick (or the mouse).");
  // This button just hides its card, while the other two call a method of the tutorial.
  HintButton(ctx, night, "tutorial.night", HideAction(night));
  // It closes itself too, after the HUD templates' time (set once they are read).
  night.AddComponent<DestroyOnTime>();
  tutorial.moveTutorial = &move;
  tutorial.castleTutorial = &castle;
  tutorial.resourceTutorial = &resources;
  tutorial.nightTutorial = &night;
  // BuildClock sets this button and therefore has to run first. If it is missing, the link is
  // skipped without any sign and the tutorial gets no speed button.
  if (Button* speed = clock.speedButton.Get()) tutorial.speedButton = &speed->gameObject();
}

// The pause menu's profile control: writes the snapshot and says how it went under the control
// (the toast lies under the pause menu).
void SaveProfile(const Ref<Text>& status) {
  CorvelSaveManager* snapshot = CorvelSaveManager::Instance();
  // Without a snapshot manager the && stops before Save, and the player sees the same failure
  // message as when Save returns false.
  const bool written = snapshot != nullptr && snapshot->Save(false);
  Text* text = status.Get();
  // The label is checked after saving, so a missing label costs the message and not the snapshot.
  if (text == nullptr) return;
  text->text = Localization::Translate(written ? "Profile saved" : "The profile could not be saved");
  text->color = written ? Color{0.55f, 0.95f, 0.5f, 1.0f} : Color{1.0f, 0.45f, 0.4f, 1.0f};
}

void BuildPauseMenu(StageContext& ctx, GameManager& game, GameObject& windows) {
  Scene& scene = ctx.scene;
  GameObject& menu = ui::Cover(scene, windows, "PauseMenu", ui::kDim, true);
  GameObject& panel = ui::Panel(scene, menu, "PausePanel", Centred({0.5f, 0.5f}, {}, {440.0f, 450.0f}), ui::kWood, 24.0f);
  ui::Caption(scene, panel, "Paused", Centred({0.5f, 1.0f}, {0.0f, -50.0f}, {400.0f, 60.0f}), Style(48.0f, ui::kGold, true));
  ui::TextButton(scene, panel, "pause.resume", "Resume", Centred({0.5f, 0.5f}, {0.0f, 70.0f}, {300.0f, 64.0f}),
                 ui::kGreenButton, Bind(game, &GameManager::Resume));
  // A Ref goes into the lambda by value, so the handler asks for the label again at each tap
  // instead of holding a bare pointer.
  const Ref<Text> status = &ui::Label(scene, panel, "pause.snapshotStatus", Centred({0.5f, 0.5f}, {0.0f, -60.0f}, {380.0f, 28.0f}),
                                     Style(20.0f, ui::kParchment));
  ui::TextButton(scene, panel, "pause.snapshot", "Save profile", Centred({0.5f, 0.5f}, {0.0f, -14.0f}, {300.0f, 60.0f}),
                 {0.45f, 0.33f, 0.2f, 1.0f}, [status] { SaveProfile(status); });
  ui::TextButton(scene, panel, "pause.menu", "Main menu", Centred({0.5f, 0.5f}, {0.0f, -140.0f}, {300.0f, 64.0f}),
                 ui::kBlueButton, Bind(game, &GameManager::BackToMenu));
  menu.SetActive(false);
  game.pauseMenu = &menu;
  // The snapshot manager has an object of its own, apart from the Managers object, and SaveProfile
  // finds it through Instance.
  scene.CreateObject("ProfileSnapshot").AddComponent<CorvelSaveManager>();
}

// One line of the game-over statistics: icon, label and the counted number.
Ref<Text> StatRow(Scene& scene, GameObject& panel, const char* name, const char* icon, const char* english, float y) {
  // icon may be null, as for the zombies; label and number keep their columns, so the rows stay
  // aligned. The icon covers -208 to -172, the label -160 to 80 and the number 90 to 250.
  if (icon != nullptr) ui::Sprite(scene, panel, std::string(name) + ".icon", icon, Centred({0.5f, 1.0f}, {-190.0f, y}, {36.0f, 36.0f}));
  ui::Caption(scene, panel, english, Centred({0.5f, 1.0f}, {-40.0f, y}, {240.0f, 36.0f}),
              Style(24.0f, ui::kParchment, false, ui::kAlignLeft));
  return &ui::Label(scene, panel, name, Centred({0.5f, 1.0f}, {170.0f, y}, {160.0f, 36.0f}), Style(26.0f, ui::kGold, true));
}

void BuildGameOverWindow(StageContext& ctx, GameManager& game, GameObject& windows) {
  Scene& scene = ctx.scene;
  GameObject& window = ui::Cover(scene, windows, "GameOverWindow", ui::kDim, true);
  GameObject& panel = ui::Panel(scene, window, "GameOverPanel", Centred({0.5f, 0.5f}, {}, {560.0f, 560.0f}), ui::kWood, 26.0f);
  ui::Caption(scene, panel, "GAME OVER", Centred({0.5f, 1.0f}, {0.0f, -48.0f}, {520.0f, 64.0f}),
              Style(52.0f, {0.95f, 0.35f, 0.28f, 1.0f}, true));
  GameOver& stats = window.AddComponent<GameOver>();
  stats.txtDaysSurvived = &ui::Label(scene, panel, "gameover.days", Centred({0.5f, 1.0f}, {0.0f, -108.0f}, {480.0f, 40.0f}),
                                     Style(30.0f, Color::White(), true));
  // The rows go down in steps of 42, from -156 to -324. One more at -366 would end 384 units below
  // the panel's top, just above the offer button, which starts at 390.
  stats.txtZombiesKilled = StatRow(scene, panel, "gameover.zombies", nullptr, "Zombies killed", -156.0f);
  stats.txtWoodCollected = StatRow(scene, panel, "gameover.wood", "icon.wood", "Wood collected", -198.0f);
  stats.txtCrystalCollected = StatRow(scene, panel, "gameover.crystal", "icon.crystal", "Crystal collected", -240.0f);
  stats.txtEssenceCollected = StatRow(scene, panel, "gameover.essence", "icon.essence", "Essence collected", -282.0f);
  stats.txtTokensCollected = StatRow(scene, panel, "gameover.tokens", "icon.token", "Tokens collected", -324.0f);

  Button& offer = ui::TextButton(scene, panel, "gameover.again", "Watch an ad to rise again",
                                 Centred({0.5f, 0.0f}, {0.0f, 138.0f}, {440.0f, 64.0f}), ui::kGreenButton,
                                 Bind(game, &GameManager::StartAd));
  ui::TextButton(scene, panel, "gameover.menu", "Main menu", Centred({0.5f, 0.0f}, {0.0f, 56.0f}, {300.0f, 60.0f}),
                 ui::kBlueButton, Bind(game, &GameManager::BackToMenu));
  window.SetActive(false);
  game.gameOverWindow = &window;
  // The offer's object is handed over apart from the window, so that it can be shown or hidden on
  // its own.
  game.ad = &offer.gameObject();
  game.go = &stats;
  // Bound while the window is being built, so the listener is in place before a run can end,
  // although the window itself is inactive.
  game.gameOver.Add(Bind(stats, &GameOver::OnGameOver));
}

void BuildFade(StageContext& ctx, GameManager& game) {
  // A canvas of its own at the highest order lets the fade cover the HUD, the windows and the card
  // at 30. Being a black cover, it starts inactive so that it does not hide the stage.
  GameObject& canvas = ui::ScreenCanvas(ctx.scene, "FadeCanvas", kFadeOrder);
  GameObject& fade = ui::Cover(ctx.scene, canvas, "FadeOut", Color::Black(), false);
  fade.AddComponent<ScreenFade>();
  fade.SetActive(false);
  game.fadeOutObject = &fade;
}

}  // namespace

// The order matters: canvases come before the HUD builders, managers before the builders that link
// to them, and the clock before the tutorial, which borrows its speed button. What later parts
// need is left in ctx.
void BuildStageCore(StageContext& ctx) {
  SoundManager::Build(ctx.scene);
  BuildAppServices(ctx.scene);
  CreateCameraAndCanvases(ctx);
  const Managers m = CreateManagers(ctx);
  BuildFog(ctx, *m.clock);
  BuildResourceBar(ctx, *m.ledger);
  BuildClock(ctx, *m.clock);
  BuildBuildBar(ctx);
  BuildPauseButton(ctx, *m.game);
  BuildToast(ctx, *m.toast);
  BuildVictoryBanner(ctx);
  BuildTutorial(ctx, *m.tutorial, *m.clock);
  GameObject& windows = ui::ScreenCanvas(ctx.scene, "WindowCanvas", kWindowOrder);
  BuildPauseMenu(ctx, *m.game, windows);
  BuildGameOverWindow(ctx, *m.game, windows);
  BuildFade(ctx, *m.game);
}

}  // namespace nk
