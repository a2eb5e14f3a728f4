/*
 * Puts the main menu together on one screen canvas. BuildMainMenu first sets up the sound, the
 * services and the language, then the camera and the MenuManager, and then runs builders that
 * share a MenuContext and add the visible parts. The builders create the objects and store in the
 * manager those it works with later, while the corner buttons call back into the manager's
 * methods. The backdrop lies on the canvas itself, not in the menu panel, so it stays when the
 * panel is hidden. A menu data file that fails to load costs only its contents, not the menu.
 */
#include "scenes/MainMenu.h"

#include <memory>
#include <string>
#include <utility>

#include "core/HandleParts.h"
#include "core/SoundManager.h"
#include "frontend/LocalizationPrefs.h"
#include "frontend/MenuManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/UiControl.h"
#include "scenes/AppServices.h"
#include "scenes/Assets.h"
#include "scenes/MenuContext.h"
#include "scenes/MenuSettings.h"
#include "scenes/StagePreload.h"

namespace nk {

namespace {

using menu_ui::Style;
using menu_ui::Wrapped;

// The backdrop is as wide as the widest phone screens (20:9); narrower ones crop its sides.
constexpr Vec2 kBackdropSize{1600.0f, 720.0f};

MenuSettings LoadSettings() {
  const MenuSettings::Loaded loaded = MenuSettings::Load(AssetsFolder() + "/templates/menu.json");
  // A failed load ends in a default MenuSettings rather than an exception or a null, so the code
  // that uses it needs no failure case.
  if (loaded.settings) return *loaded.settings;
  // The menu still works without its links and tips; the log says what to fix.
  Log::Error("{}", loaded.error);
  return {};
}

void BuildBackdrop(MenuContext& ctx) {
  ui::Cover(ctx.scene, ctx.canvas, "Shade", menu_ui::kBackdropShade, false);
  // The canvas is 720 units high, so on a 16:9 screen 1280 of the 1600 show and 160 are cropped on
  // each side.
  ui::Sprite(ctx.scene, ctx.canvas, "Backdrop", "menu.backdrop", Centred({0.5f, 0.5f}, {}, kBackdropSize));
  Image& fire = ui::Sprite(ctx.scene, ctx.canvas, "Campfire", "menu.fire", Centred({0.5f, 0.0f}, {-330.0f, 80.0f}, {96.0f, 96.0f}));
  fire.gameObject().SetTag("FireFX");
}

void BuildTitle(MenuContext& ctx, GameObject& menu) {
  ui::Sprite(ctx.scene, menu, "Crest", "menu.crest", Centred({0.5f, 1.0f}, {0.0f, -62.0f}, {600.0f, 112.0f}));
  Text& title = ui::Label(ctx.scene, menu, "", Centred({0.5f, 1.0f}, {0.0f, -56.0f}, {500.0f, 72.0f}),
                          Style(64.0f, ui::kGold, true));
  title.text = "NIGHTKEEP";
  ui::Caption(ctx.scene, menu, "Build by day. Survive the night.", Centred({0.5f, 1.0f}, {0.0f, -132.0f}, {760.0f, 30.0f}),
              Style(24.0f, ui::kParchment, false));
}

void BuildCornerButtons(MenuContext& ctx, GameObject& menu) {
  ui::IconButton(ctx.scene, menu, "settings.open", "menu.gear", Centred({1.0f, 1.0f}, {-48.0f, -48.0f}, {64.0f, 64.0f}),
                 Bind(ctx.manager, &MenuManager::openSettings));
  ui::IconButton(ctx.scene, menu, "menu.quit", "menu.door", Centred({0.0f, 1.0f}, {48.0f, -48.0f}, {64.0f, 64.0f}),
                 Bind(ctx.manager, &MenuManager::Quit));
}

void BuildFooter(MenuContext& ctx, GameObject& menu) {
  MenuManager& m = ctx.manager;
  Text& best = ui::NamedCaption(ctx.scene, menu, "menu.maxDays", "Max days survived: ",
                                Centred({0.5f, 0.0f}, {0.0f, 92.0f}, {700.0f, 30.0f}), Style(24.0f, ui::kGold, true));
  m.daysText = &best;
  ui::Caption(ctx.scene, menu, "The highest day whose night you reached, on any stage",
              Centred({0.5f, 0.0f}, {0.0f, 70.0f}, {700.0f, 20.0f}), Style(15.0f, ui::kParchment, false));
  // One named place for the tips: it reads as the tip that is shown.
  const Vec2 tipSize{820.0f, 48.0f};
  GameObject& tips = ui::Group(ctx.scene, menu, "menu.tip", Centred({0.5f, 0.0f}, {0.0f, 32.0f}, tipSize));
  tips.AddComponent<UiControl>("menu.tip");
  // The tips are stacked on the same spot, all hidden, so showing one means activating one.
  // Without tips in the settings `tipTexts` gets no entries here and the place stays blank.
  for (const std::string& tip : ctx.settings.tips) {
    Text& text = ui::Caption(ctx.scene, tips, tip, Centred({0.5f, 0.5f}, {}, tipSize), Wrapped(18.0f, ui::kParchment, false));
    text.gameObject().SetActive(false);  // the menu shows one of them
    m.tipTexts.push_back(&text.gameObject());
  }
  Text& refusal = ui::Label(ctx.scene, menu, "menu.message", Centred({0.5f, 0.0f}, {0.0f, 122.0f}, {900.0f, 24.0f}),
                            Style(18.0f, {1.0f, 0.45f, 0.4f, 1.0f}, true));
  refusal.gameObject().SetActive(false);
  m.refusalText = &refusal;
}

}  // namespace

namespace menu_ui {

// Answers the full-screen root, which is the object to show or hide, and sets `panel` to the box
// that takes the contents. The root hangs from the canvas, not the menu panel, so hiding the menu
// leaves it alone.
GameObject& Modal(MenuContext& ctx, const char* name, Vec2 size, GameObject*& panel) {
  GameObject& root = ui::Cover(ctx.scene, ctx.canvas, name, ui::kDim, true);
  // The rim is 8 larger than the panel and made before it, so 4 units show on each side: a 400 by
  // 300 panel has a rim of 408 by 308.
  ui::Panel(ctx.scene, root, "Rim", Centred({0.5f, 0.5f}, {}, size + Vec2{8.0f, 8.0f}), kCardRim, 26.0f);
  panel = &ui::Panel(ctx.scene, root, "Panel", Centred({0.5f, 0.5f}, {}, size), ui::kWoodDark, 22.0f);
  return root;
}

}  // namespace menu_ui

void BuildMainMenu(Scene& scene, std::shared_ptr<StagePreload> preload) {
  SoundManager::Build(scene);
  BuildAppServices(scene);
  // First, so the stored language is in place before any text of the menu is written.
  if (LocalizationPrefs::instance == nullptr) scene.CreateObject("LocalizationPrefs").AddComponent<LocalizationPrefs>();
  scene.CreateObject("Main Camera").AddComponent<Camera>();
  GameObject& canvas = ui::ScreenCanvas(scene, "MenuCanvas", 0);
  // The manager sits on the canvas, which stays shown while the menu panel gives way to the
  // loading screen: its load routine must outlive the panel.
  MenuManager& manager = canvas.AddComponent<MenuManager>();
  const MenuSettings settings = LoadSettings();
  manager.facebookUrl = settings.socialPage;
  manager.siteUrl = settings.webSite;
  // The callback takes over the shared pointer, so the preload lives at least as long as the
  // manager keeps the callback. `preload` is empty in this function afterwards.
  manager.checkStage = [preload = std::move(preload)](int stage) { return preload->Check(stage, AssetsFolder()); };
  MenuContext ctx{scene, canvas, manager, settings};

  BuildBackdrop(ctx);
  GameObject& menu = ui::Fill(scene, canvas, "Menu");
  manager.menu = &menu;
  BuildTitle(ctx, menu);
  BuildMenuCards(ctx, menu);
  BuildFooter(ctx, menu);
  BuildCornerButtons(ctx, menu);
  BuildMenuSettings(ctx);
  BuildMenuLoading(ctx);
  BuildMenuPrivacy(ctx);
}

}  // namespace nk
