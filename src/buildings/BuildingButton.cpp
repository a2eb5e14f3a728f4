/*
 * Runs one entry of the build bar, from price check to the start of placement. OnCreate ties the
 * template's building to this button and hooks up the mouse events; a click, or leaving with the
 * mouse held down, checks the funds and then hands the template to BuildingManager. No currency is
 * spent here: Building pays on placement and then raises this price, and lowers it again when it
 * is destroyed.
 */
#include "buildings/BuildingButton.h"

#include <string>

#include "buildings/Building.h"
#include "buildings/BuildingManager.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/MessageHandler.h"
#include "platform/Text.h"
#include "world/EventsButton.h"

namespace nk {

namespace {

// One listener for every button: entering any of them abandons the placement under way.
void CancelPlacement() {
  if (BuildingManager* manager = BuildingManager::Instance) manager->CancelBuild();
}

// The fraction is dropped in both directions, so a price that rises and then falls need not return
// to the same number.
int32_t Scaled(int32_t price, bool grow) {
  // Computed in single precision and truncated toward zero, as the bar always has.
  const float p = static_cast<float>(price);
  const float scaled = grow ? p * BuildingButton::kPriceStep : p / BuildingButton::kPriceStep;
  return static_cast<int32_t>(scaled);
}

void Tint(const Ref<Text>& text, bool isShort) {
  if (Text* t = text.Get()) t->color = isShort ? Color::Red() : Color::White();
}

}  // namespace

// Gives the first button of the kind, or null when there is no game or the bar has none, so
// callers must check.
BuildingButton* BuildingButton::OfType(BuildingType type) {
  if (GameManager::_instance == nullptr) return nullptr;
  for (const Ref<BuildingButton>& ref : GameManager::_instance->buildingButtons) {
    BuildingButton* button = ref.Get();
    if (button != nullptr && button->type == type) return button;
  }
  return nullptr;
}

void BuildingButton::OnCreate() {
  eventsButton = GetComponent<EventsButton>();
  if (GameObject* tmpl = buildingTemplate.Get()) {
    if (Building* building = tmpl->GetComponent<Building>()) building->buildingButton = this;
  }
  EventsButton* events = eventsButton.Get();
  if (events == nullptr) return;
  events->onMouseClick.push_back(Bind(*this, [](BuildingButton& b) {
    if (b.CheckCurrency()) b.StartBuild();
  }));
  events->onMouseExit.push_back(Bind(*this, [](BuildingButton& b) {
    EventsButton* e = b.eventsButton.Get();
    // Leaving while pressed counts as dragging the building out of the bar; merely passing over
    // starts nothing.
    if (e != nullptr && e->IsDown() && b.CheckCurrency()) b.StartBuild();
  }));
  events->onMouseEnter.push_back(&CancelPlacement);
}

void BuildingButton::OnStart() { ShowPrices(); }

// Refuses with a message on screen, so use it for real attempts to build. Wood is tested first,
// and if both run short just the wood message appears.
bool BuildingButton::CheckCurrency() const {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  if (ledger == nullptr) return false;
  if (ledger->woods < woodPrice) {
    MessageHandler::Refuse("Not Enough Woods", kMessageSeconds);
    return false;
  }
  if (ledger->crystals < crystalPrice) {
    MessageHandler::Refuse("Not Enough Crystals", kMessageSeconds);
    return false;
  }
  return true;
}

void BuildingButton::HoverOver() {
  // Colours are renewed before the panel opens, since funds may have changed since the last hover.
  MarkShortPrices();
  if (GameObject* panel = overPanel.Get()) panel->SetActive(true);
}

void BuildingButton::MarkShortPrices() {
  const CurrencyManager* ledger = CurrencyManager::_instance;
  // Without a ledger nothing counts as short and the prices stay white.
  Tint(woodPriceText, ledger != nullptr && ledger->woods < woodPrice);
  Tint(crystalPriceText, ledger != nullptr && ledger->crystals < crystalPrice);
}

void BuildingButton::OnClick() {
  GameManager* game = GameManager::_instance;
  // The funds check comes last so that a click during another placement brings up no refusal
  // message.
  if (game != nullptr && !game->isBuildingUnderPlacement && CheckCurrency()) game->isBuildingUnderPlacement = true;
}

void BuildingButton::IncreasePrice() {
  woodPrice = Scaled(woodPrice, true);
  crystalPrice = Scaled(crystalPrice, true);
  ShowPrices();
}

void BuildingButton::DecreasePrice() {
  woodPrice = Scaled(woodPrice, false);
  crystalPrice = Scaled(crystalPrice, false);
  ShowPrices();
}

void BuildingButton::ShowPrices() {
  if (Text* wood = woodPriceText.Get()) wood->text = std::to_string(woodPrice);
  if (Text* crystal = crystalPriceText.Get()) crystal->text = std::to_string(crystalPrice);
}

void BuildingButton::StartBuild() const {
  BuildingManager* manager = BuildingManager::Instance;
  if (GameObject* tmpl = buildingTemplate.Get(); manager != nullptr && tmpl != nullptr) manager->Build(*tmpl);
}

}  // namespace nk
