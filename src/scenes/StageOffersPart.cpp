// The offers of a stage: the HUD control and window of the advertisement offers, the
// full-screen card the advertising service of this build shows while an advertisement plays, and
// the token exchange.
#include "ads/AdCard.h"
#include "ads/Ads.h"
#include "ads/SimulatedAdService.h"
#include "core/HandleParts.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "progression/TokenShop.h"
#include "scenes/StageContext.h"
#include "scenes/TokenShopPanel.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

// The offer windows lie over the HUD and under the pause menu and the game-over window, so
// pausing or losing while one is open still shows what matters; the advertisement card covers
// everything but the fade of a scene change.
constexpr int kOfferWindowOrder = 15;
constexpr int kAdCardOrder = 30;
constexpr Color kScreenBlue{0.09f, 0.12f, 0.22f, 1.0f};

// A closing control that hides the window it belongs to.
Button& CloseControl(Scene& scene, GameObject& panel, const char* name, GameObject& window, const UiPlace& place) {
  return ui::TextButton(scene, panel, name, "Close", place, ui::kRedButton, HideAction(window));
}

// One of the two offers: its currency, the amount it pays and the control that plays it.
struct OfferSlot {
  const char* button;
  const char* amount;
  const char* icon;
  float x;
};

void BuildOffer(Scene& scene, GameObject& panel, Ads& ads, const OfferSlot& slot, void (Ads::*watch)(),
                Ref<Text> Ads::*amountText, Ref<Button> Ads::*buttonField) {
  GameObject& card = ui::Panel(scene, panel, std::string(slot.button) + ".card",
                               Centred({0.5f, 0.5f}, {slot.x, -20.0f}, {250.0f, 190.0f}), ui::kWoodDark, 18.0f, false);
  ui::Sprite(scene, card, std::string(slot.button) + ".icon", slot.icon, Centred({0.5f, 1.0f}, {0.0f, -44.0f}, {64.0f, 64.0f}));
  ads.*amountText = &ui::Label(scene, card, slot.amount, Centred({0.5f, 0.5f}, {0.0f, -6.0f}, {220.0f, 44.0f}),
                               ui::Style(36.0f, ui::kGold, true));
  ads.*buttonField = &ui::TextButton(scene, card, slot.button, "Watch", Centred({0.5f, 0.0f}, {0.0f, 40.0f}, {200.0f, 54.0f}),
                                     ui::kGreenButton, Bind(ads, watch));
}

GameObject& BuildAdOfferWindow(Scene& scene, GameObject& canvas, Ads& ads) {
  GameObject& window = ui::Cover(scene, canvas, "AdOffers", ui::kDim, true);
  GameObject& panel = ui::Panel(scene, window, "AdOffersPanel", Centred({0.5f, 0.5f}, {}, {640.0f, 430.0f}), ui::kWood, 24.0f);
  ui::Caption(scene, panel, "Free resources", Centred({0.5f, 1.0f}, {0.0f, -46.0f}, {600.0f, 56.0f}),
              ui::Style(42.0f, ui::kGold, true));
  ui::Caption(scene, panel, "Watch a short advertisement and take the gift", Centred({0.5f, 1.0f}, {0.0f, -92.0f}, {600.0f, 32.0f}),
              ui::Style(22.0f, ui::kParchment));
  BuildOffer(scene, panel, ads, {"ads.wood", "ads.woodText", "icon.wood", -145.0f}, &Ads::OnClickWood, &Ads::woodText,
             &Ads::woodButton);
  BuildOffer(scene, panel, ads, {"ads.crystal", "ads.crystalText", "icon.crystal", 145.0f}, &Ads::OnClickCrystal,
             &Ads::crystalText, &Ads::crystalButton);
  CloseControl(scene, panel, "ads.close", window, Centred({0.5f, 0.0f}, {0.0f, 44.0f}, {220.0f, 54.0f}));
  window.SetActive(false);
  return window;
}

void BuildAdOffers(StageContext& ctx, GameObject& canvas, Ads& ads) {
  GameObject& window = BuildAdOfferWindow(ctx.scene, canvas, ads);
  ui::IconButton(ctx.scene, *ctx.hudCanvas, "ads.open", "icon.ad", Centred({1.0f, 1.0f}, {-216.0f, -42.0f}, {64.0f, 64.0f}),
                 Bind(ads, [windowRef = Ref<GameObject>(&window)](Ads& a) { a.OpenShop(windowRef.Get()); }));
}

// The stand-in advertisement: plainly the game's own, so nobody takes it for a real one.
void BuildAdCardFace(Scene& scene, GameObject& card) {
  UiLabelStyle tag = ui::Style(24.0f, kScreenBlue, true);
  tag.outline = false;
  ui::Panel(scene, card, "AdTag", Centred({0.0f, 1.0f}, {100.0f, -44.0f}, {150.0f, 40.0f}), ui::kGold, 10.0f, false);
  ui::Caption(scene, card, "AD", Centred({0.0f, 1.0f}, {100.0f, -44.0f}, {150.0f, 40.0f}), tag);
  ui::Caption(scene, card, "Stand-in advertisement of this build", Centred({0.0f, 1.0f}, {400.0f, -44.0f}, {420.0f, 32.0f}),
              ui::Style(20.0f, ui::kParchment, false, 3));
  ui::Sprite(scene, card, "AdCastle", "building.CASTLE.7", Centred({0.5f, 0.5f}, {0.0f, 80.0f}, {240.0f, 240.0f}));
  ui::Caption(scene, card, "NIGHTKEEP", Centred({0.5f, 0.5f}, {0.0f, -80.0f}, {800.0f, 80.0f}), ui::Style(72.0f, ui::kGold, true));
  ui::Caption(scene, card, "Build by day. Survive the night.", Centred({0.5f, 0.5f}, {0.0f, -146.0f}, {800.0f, 40.0f}),
              ui::Style(30.0f, ui::kParchment));
  ui::Caption(scene, card, "Thank you for supporting Nightkeep!", Centred({0.5f, 0.5f}, {0.0f, -204.0f}, {800.0f, 34.0f}),
              ui::Style(24.0f, ui::kParchment));
}

void BuildAdCard(StageContext& ctx) {
  Scene& scene = ctx.scene;
  GameObject& canvas = ui::ScreenCanvas(scene, "AdCanvas", kAdCardOrder);
  AdCard& view = canvas.AddComponent<AdCard>();
  GameObject& card = ui::Cover(scene, canvas, "AdCard", {0.06f, 0.07f, 0.12f, 1.0f}, true);
  BuildAdCardFace(scene, card);
  ui::Panel(scene, card, "AdTimer", Centred({1.0f, 1.0f}, {-170.0f, -44.0f}, {300.0f, 44.0f}), kScreenBlue, 14.0f, false);
  view.countdownText = &ui::Label(scene, card, "adcard.countdown", Centred({1.0f, 1.0f}, {-170.0f, -44.0f}, {290.0f, 44.0f}),
                                  ui::Style(24.0f, Color::White(), true));
  view.closeControl = &ui::TextButton(scene, card, "adcard.close", "Close", Centred({1.0f, 1.0f}, {-170.0f, -110.0f}, {220.0f, 60.0f}),
                                      ui::kGreenButton, AdCard::Close)
                           .gameObject();
  view.skipControl = &ui::TextButton(scene, card, "adcard.skip", "Skip (no reward)",
                                     Centred({1.0f, 1.0f}, {-170.0f, -104.0f}, {300.0f, 44.0f}), {0.3f, 0.3f, 0.36f, 1.0f},
                                     AdCard::Close)
                          .gameObject();
  card.SetActive(false);
  view.card = &card;
  // The windowed game's service answers by itself; headless runs answer only when scripted.
  SimulatedAdService::instance().SetAutomatic(!Application::headless());
}

}  // namespace

void BuildStageOffers(StageContext& ctx) {
  GameObject& canvas = ui::ScreenCanvas(ctx.scene, "OfferCanvas", kOfferWindowOrder);
  BuildAdOffers(ctx, canvas, *ctx.managers->GetComponent<Ads>());
  BuildTokenShopPanel(ctx.scene, canvas, ctx.managers->AddComponent<TokenShop>(), *ctx.tokenBadge);
  BuildAdCard(ctx);
}

}  // namespace nk
