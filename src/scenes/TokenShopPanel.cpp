/*
 * Builds the token exchange window and wires its controls to the TokenShop it is given.
 * BuildTokenShopPanel creates a dimmed cover and a panel, then a header and two pages whose rows
 * each get one button per entry of kPayOuts. The shop receives pointers to the token count label
 * and to both pages, while the buttons call back into the shop through Bind. The window is hidden
 * once built, and a click on the badge passes it to the shop to be opened.
 */
#include "scenes/TokenShopPanel.h"

#include <string>

#include "core/CurrencyManager.h"
#include "core/HandleParts.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "progression/TokenShop.h"
#include "scenes/UiKit.h"

namespace nk {

namespace {

constexpr Vec2 kPanelSize{760.0f, 560.0f};
constexpr int kRowsPerPage = 5;
// Row centres are measured down from the panel's top edge, so they are negative: -158, -222, -286,
// -350 and -414. A row is 56 high, which leaves 8 units between rows. The last row ends at 442
// below the top and the page counter starts at 443, so a larger step or a sixth row would run into
// it.
constexpr float kRowTop = -158.0f;
constexpr float kRowStep = 64.0f;

// A purchase sounds like one, not like a plain interface click.
constexpr const char* kBuyCue = "Buy_material";

// The three ways an offer pays out, left to right on every row.
struct PayOut {
  const char* name;
  const char* icon;
  // A pointer to the shop's method lets one button builder serve all the currencies.
  void (TokenShop::*buy)(int);
  // Button centre measured from the row's centre. Buttons are 92 wide and 104 apart, and the last
  // one ends at 304 + 46 = 350, exactly the row's right edge.
  float x;
};
constexpr PayOut kPayOuts[] = {{"wood", "icon.wood", &TokenShop::BuyWood, 96.0f},
                               {"crystal", "icon.crystal", &TokenShop::BuyCrystal, 200.0f},
                               {"essence", "icon.essence", &TokenShop::BuyEssence, 304.0f}};

// Names the control by currency and offer index, such as "tokens.wood.3". The method pointer and
// the index are captured by value because the click comes long after this call has returned. The
// icon is not hit-testable, so a tap on it reaches the button beneath.
void PayOutButton(Scene& scene, GameObject& row, TokenShop& shop, const PayOut& pay, int offer) {
  const std::string name = std::string("tokens.") + pay.name + "." + std::to_string(offer);
  Button& button = ui::TextButton(scene, row, name, "", Centred({0.5f, 0.5f}, {pay.x, 0.0f}, {92.0f, 50.0f}),
                                  ui::kGreenButton,
                                  Bind(shop, [buy = pay.buy, offer](TokenShop& s) { (s.*buy)(offer); }), kBuyCue);
  ui::Sprite(scene, button.gameObject(), name + ".icon", pay.icon, Centred({0.5f, 0.5f}, {}, {40.0f, 40.0f}));
}

// One offer: what it pays, what it costs, and a control for each currency it can pay in.
void OfferRow(Scene& scene, GameObject& page, TokenShop& shop, int offer, float y) {
  // The two pages ask for indices 0 to 9, so the offer table needs at least ten entries.
  const TokenItem item = TokenShop::Offers()[static_cast<size_t>(offer)];
  GameObject& row = ui::Panel(scene, page, "Offer" + std::to_string(offer), Centred({0.5f, 1.0f}, {0.0f, y}, {700.0f, 56.0f}),
                              ui::kWoodDark, 12.0f, false);
  ui::Label(scene, row, "", Centred({0.5f, 0.5f}, {-250.0f, 0.0f}, {150.0f, 44.0f}), ui::Style(30.0f, ui::kGold, true, ui::kAlignRight))
      .text = CurrencyManager::GetSuffix(item.value);
  ui::Sprite(scene, row, "PriceIcon", "icon.token", Centred({0.5f, 0.5f}, {-130.0f, 0.0f}, {34.0f, 34.0f}));
  ui::Label(scene, row, "", Centred({0.5f, 0.5f}, {-68.0f, 0.0f}, {80.0f, 44.0f}), ui::Style(26.0f, Color::White(), true, ui::kAlignLeft))
      .text = std::to_string(item.price);
  for (const PayOut& pay : kPayOuts) PayOutButton(scene, row, shop, pay, offer);
}

// A page of five offers with the control that turns to the other page.
GameObject& Page(Scene& scene, GameObject& panel, TokenShop& shop, int first, const char* turnName, const char* turnText,
                 float turnX, void (TokenShop::*turn)()) {
  // A first offer of 0 gives Page1 and 5 gives Page2. The total in the counter below is fixed text
  // and must be changed along with the number of pages.
  GameObject& page = ui::Group(scene, panel, "Page" + std::to_string(first / kRowsPerPage + 1),
                               Centred({0.5f, 0.5f}, {}, kPanelSize));
  for (int i = 0; i < kRowsPerPage; ++i) OfferRow(scene, page, shop, first + i, kRowTop - kRowStep * i);
  ui::Label(scene, page, "", Centred({0.5f, 0.0f}, {0.0f, 102.0f}, {120.0f, 30.0f}), ui::Style(22.0f, ui::kParchment))
      .text = std::to_string(first / kRowsPerPage + 1) + " / 2";
  ui::TextButton(scene, page, turnName, turnText, Centred({0.5f, 0.0f}, {turnX, 44.0f}, {200.0f, 54.0f}), ui::kBlueButton,
                 Bind(shop, turn));
  return page;
}

// Hangs from the panel and not from a page, so it stays in view when the pages turn.
void Header(Scene& scene, GameObject& panel, TokenShop& shop) {
  ui::Caption(scene, panel, "Token exchange", Centred({0.5f, 1.0f}, {-70.0f, -44.0f}, {460.0f, 56.0f}),
              ui::Style(40.0f, ui::kGold, true));
  ui::Sprite(scene, panel, "CountIcon", "icon.token", Centred({1.0f, 1.0f}, {-150.0f, -44.0f}, {40.0f, 40.0f}));
  shop.tokenText = &ui::Label(scene, panel, "tokens.count", Centred({1.0f, 1.0f}, {-80.0f, -44.0f}, {100.0f, 44.0f}),
                              ui::Style(30.0f, Color::White(), true, ui::kAlignLeft));
  const UiLabelStyle column = ui::Style(20.0f, ui::kParchment);
  ui::Caption(scene, panel, "You get", Centred({0.5f, 1.0f}, {-250.0f, -104.0f}, {150.0f, 30.0f}), column);
  ui::Caption(scene, panel, "Price", Centred({0.5f, 1.0f}, {-100.0f, -104.0f}, {120.0f, 30.0f}), column);
  ui::Caption(scene, panel, "Take it as", Centred({0.5f, 1.0f}, {200.0f, -104.0f}, {300.0f, 30.0f}), column);
}

}  // namespace

void BuildTokenShopPanel(Scene& scene, GameObject& canvas, TokenShop& shop, Button& badge) {
  GameObject& window = ui::Cover(scene, canvas, "TokenShop", ui::kDim, true);
  GameObject& panel = ui::Panel(scene, window, "TokenShopPanel", Centred({0.5f, 0.5f}, {}, kPanelSize), ui::kWood, 24.0f);
  Header(scene, panel, shop);
  shop.page1 = &Page(scene, panel, shop, 0, "tokens.next", "Next", 250.0f, &TokenShop::Next);
  GameObject& second = Page(scene, panel, shop, kRowsPerPage, "tokens.prev", "Back", -250.0f, &TokenShop::Prev);
  // Only the first page may be active at the start, because both fill the same area of the panel.
  second.SetActive(false);
  shop.page2 = &second;
  // Shares the bottom line with the pages' turn buttons: it spans -100 to 100, while they are
  // centred at 250 and -250 and begin 150 from the middle.
  ui::TextButton(scene, panel, "tokens.close", "Close", Centred({0.5f, 0.0f}, {0.0f, 44.0f}, {200.0f, 54.0f}), ui::kRedButton,
                 HideAction(window));
  window.SetActive(false);
  // The listener holds a Ref and resolves it at the click, not a raw pointer taken now.
  badge.AddListener(Bind(shop, [windowRef = Ref<GameObject>(&window)](TokenShop& s) { s.OpenTokenShp(windowRef.Get()); }));
}

}  // namespace nk
