// The stage cards of the main menu: two pages of two cards, each card a picture of its stage's
// ground, its name and look, its saved run, a fresh start and a continue button, and, while the
// stage is locked, a notice saying how it opens. Page arrows sit on either side.
#include <array>
#include <string>

#include "core/HandleParts.h"
#include "frontend/ButtonPulse.h"
#include "frontend/LocalizedText.h"
#include "frontend/MenuManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scenes/MenuContext.h"

namespace nk {

namespace {

using menu_ui::Style;
using menu_ui::Wrapped;

// The rim adds 3 units on each side, making 336 by 416, so two cards 360 apart leave a gap of 24
// between their rims.
constexpr Vec2 kCardSize{330.0f, 410.0f};
constexpr float kCardSpacing = 360.0f;  // between the centres of a page's two cards
constexpr float kCardsY = -12.0f;
constexpr Vec2 kPictureSize{306.0f, 172.0f};
constexpr Vec2 kButtonSize{148.0f, 56.0f};
// An arrow is 68 wide, so its inner edge is at 396 - 34 = 362, while a card's rim ends at 180 +
// 168 = 348: 14 units stay free between them.
constexpr float kArrowX = 396.0f;

std::string CardSprite(int n) { return "menu.card." + std::to_string(n); }

// The dark veil over a locked card's picture with the padlock and how the stage opens.
GameObject& LockNotice(MenuContext& ctx, GameObject& card, int n) {
  // Anchor, offset and size repeat those of the picture in BuildCard: the centre is 12 + 172 / 2 =
  // 98 units below the card's top edge. Move one and the other has to follow, or the veil no
  // longer covers the picture.
  GameObject& veil = ui::Panel(ctx.scene, card, "LockNotice", Centred({0.5f, 1.0f}, {0.0f, -12.0f - kPictureSize.y * 0.5f}, kPictureSize),
                               menu_ui::kLockShade, 12.0f, false);
  ui::Sprite(ctx.scene, veil, "Lock", "menu.lock", Centred({0.5f, 1.0f}, {0.0f, -44.0f}, {64.0f, 64.0f}));
  ui::NamedCaption(ctx.scene, veil, "menu.lock." + std::to_string(n), kMenuStages[static_cast<size_t>(n - 1)].lockNotice,
                   Centred({0.5f, 0.0f}, {0.0f, 42.0f}, {280.0f, 72.0f}), Wrapped(18.0f, ui::kParchment, true));
  return veil;
}

// The band at the foot of the Plains picture while the Desert is still locked.
GameObject& PlainsNotice(MenuContext& ctx, GameObject& card) {
  // The centre is 12 + 172 - 26 = 158 units below the card's top and the band is 52 high, so it
  // covers 132 to 184 and ends flush with the picture's lower edge.
  GameObject& band = ui::Panel(ctx.scene, card, "PlainsNotice", Centred({0.5f, 1.0f}, {0.0f, -12.0f - kPictureSize.y + 26.0f}, {kPictureSize.x, 52.0f}),
                               menu_ui::kLockShade, 10.0f, false);
  ui::NamedCaption(ctx.scene, band, "menu.lock.1", kPlainsNotice, Centred({0.5f, 0.5f}, {}, {kPictureSize.x - 16.0f, 46.0f}),
                   Wrapped(16.0f, ui::kGold, true));
  return band;
}

// What BuildCard made and LinkCards passes to the manager. `card` is the outer rim, so switching
// it off takes the whole card away.
struct CardParts {
  GameObject* card = nullptr;
  Button* play = nullptr;
  Button* resume = nullptr;
  LocalizedText* saved = nullptr;
  GameObject* notice = nullptr;
};

// Takes the stage number from 1 to 4; the table index is one less, so 0 or 5 would read outside
// kMenuStages.
CardParts BuildCard(MenuContext& ctx, GameObject& strip, int n) {
  const MenuStage& stage = kMenuStages[static_cast<size_t>(n - 1)];
  // Odd stages stand at -180 and even ones at +180, so stages 3 and 4 take exactly the places of 1
  // and 2. The pages overlap, and one pair has to be inactive while the other shows.
  const float x = (n % 2 == 1 ? -0.5f : 0.5f) * kCardSpacing;
  CardParts parts;
  GameObject& rim = ui::Panel(ctx.scene, strip, "Stage" + std::to_string(n) + "Button",
                              Centred({0.5f, 0.5f}, {x, kCardsY}, kCardSize + Vec2{6.0f, 6.0f}), menu_ui::kCardRim, 24.0f, false);
  GameObject& card = ui::Panel(ctx.scene, rim, "Card", Centred({0.5f, 0.5f}, {}, kCardSize), menu_ui::kCard, 22.0f, false);
  parts.card = &rim;
  ui::Sprite(ctx.scene, card, "Picture", CardSprite(n), Centred({0.5f, 1.0f}, {0.0f, -12.0f - kPictureSize.y * 0.5f}, kPictureSize));
  ui::Caption(ctx.scene, card, stage.name, Centred({0.5f, 1.0f}, {0.0f, -212.0f}, {300.0f, 40.0f}), Style(34.0f, ui::kGold, true));
  ui::Caption(ctx.scene, card, stage.blurb, Centred({0.5f, 1.0f}, {0.0f, -252.0f}, {300.0f, 28.0f}),
              Style(18.0f, ui::kParchment, false));
  Text& saved = ui::NamedCaption(ctx.scene, card, "menu.saved." + std::to_string(n), "No saved run",
                                 Centred({0.5f, 1.0f}, {0.0f, -288.0f}, {300.0f, 26.0f}), Style(19.0f, {0.78f, 0.86f, 1.0f, 1.0f}, true));
  parts.saved = saved.GetComponent<LocalizedText>();
  MenuManager& m = ctx.manager;
  // Both buttons pick the stage before starting, since PlayGame and LoadGame are called without a
  // stage number. n is captured by value because the tap comes after BuildCard has returned.
  parts.play = &ui::TextButton(ctx.scene, card, "menu.new." + std::to_string(n), "New game",
                               Centred({0.5f, 0.0f}, {-80.0f, 46.0f}, kButtonSize), ui::kGreenButton,
                               Bind(m, [n](MenuManager& mm) {
                                 MenuManager::SelectStage(n);
                                 mm.PlayGame();
                               }));
  parts.resume = &ui::TextButton(ctx.scene, card, "menu.continue." + std::to_string(n), "Continue",
                                 Centred({0.5f, 0.0f}, {80.0f, 46.0f}, kButtonSize), ui::kBlueButton,
                                 Bind(m, [n](MenuManager& mm) {
                                   MenuManager::SelectStage(n);
                                   mm.LoadGame();
                                 }));
  // The Plains have an empty lockNotice and get a band about opening the Desert instead; stages 2
  // to 4 get the veil with their own text.
  parts.notice = n == 1 ? &PlainsNotice(ctx, card) : &LockNotice(ctx, card, n);
  return parts;
}

Button& Arrow(MenuContext& ctx, GameObject& strip, const char* name, const char* sprite, float x,
              std::function<void()> onClick) {
  Button& arrow = ui::IconButton(ctx.scene, strip, name, sprite, Centred({0.5f, 0.5f}, {x, kCardsY}, {68.0f, 68.0f}),
                                 std::move(onClick));
  arrow.gameObject().AddComponent<ButtonPulse>();
  return arrow;
}

// Relies on cards[i] being stage i + 1. The Plains' New game button has no link here, while those
// of the other three stages go to the manager beside their lock notices.
void LinkCards(MenuManager& m, const std::array<CardParts, 4>& cards) {
  m.Stage1Button = cards[0].card;
  m.Stage2Button = cards[1].card;
  m.Stage3Button = cards[2].card;
  m.Stage4Button = cards[3].card;
  m.loadLevel1 = cards[0].resume;
  m.loadLevel2 = cards[1].resume;
  m.loadLevel3 = cards[2].resume;
  m.loadLevel4 = cards[3].resume;
  m.disablePlainsText = cards[0].notice;
  m.disalbeDesertText = cards[1].notice;
  m.enableDesertButton = cards[1].play;
  m.disableIslandText = cards[2].notice;
  m.enableIslandButton = cards[2].play;
  m.disableVillageText = cards[3].notice;
  m.enableVillageButton = cards[3].play;
  for (size_t i = 0; i < cards.size(); ++i) {
    m.savedDayTexts[i] = cards[i].saved;
    // Index 0 goes with the sprite menu.card.1, hence the + 1.
    m.stagePictures[i] = CardSprite(static_cast<int>(i) + 1);
    m.stageNames[i] = kMenuStages[i].name;
  }
}

}  // namespace

void BuildMenuCards(MenuContext& ctx, GameObject& menu) {
  GameObject& strip = ui::Fill(ctx.scene, menu, "Cards");
  strip.SetTag("CanvasNewGame");
  std::array<CardParts, 4> cards;
  for (int n = 1; n <= 4; ++n) cards[static_cast<size_t>(n - 1)] = BuildCard(ctx, strip, n);
  // The first page shows stages 1 and 2.
  cards[2].card->SetActive(false);
  cards[3].card->SetActive(false);
  MenuManager& m = ctx.manager;
  Button& prev = Arrow(ctx, strip, "menu.prev", "menu.arrow.left", -kArrowX, Bind(m, &MenuManager::previous));
  Button& next = Arrow(ctx, strip, "menu.next", "menu.arrow.right", kArrowX, Bind(m, &MenuManager::next));
  // The menu opens on the first page, so there is no earlier one to step to; the next arrow alone
  // starts out pulsing.
  prev.interactable = false;
  next.GetComponent<ButtonPulse>()->playing = true;
  m.prevButton = &prev;
  m.nextButton = &next;
  LinkCards(m, cards);
}

}  // namespace nk
