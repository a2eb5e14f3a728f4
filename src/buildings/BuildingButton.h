#pragma once
// One build-bar button: a building kind with its current build price. A tap on it, or a press
// dragged out of it onto the map, starts build mode when the stock covers the price; the pointer
// entering any build button cancels a placement under way. Every building of the kind placed
// raises the price by 12 % and every one destroyed lowers it again, each step in single precision
// and truncated, so the price drifts down a little over a cycle (100 → 156 → 98 over four of each).
#include <cstdint>

#include "core/BuildingType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class EventsButton;
class Text;

class BuildingButton : public Behaviour<BuildingButton> {
 public:
  static constexpr float kPriceStep = 1.12f;
  static constexpr float kMessageSeconds = 0.5f;

  Ref<GameObject> buildingTemplate;
  Ref<EventsButton> eventsButton;
  int32_t woodPrice = 0;
  int32_t crystalPrice = 0;
  Ref<Text> woodPriceText;
  Ref<Text> crystalPriceText;
  Ref<GameObject> overPanel;
  BuildingType type = BuildingType::CASTLE;

  // The first of the stage's build-bar buttons of that kind, or nullptr.
  static BuildingButton* OfType(BuildingType type);

  void OnCreate() override;
  void OnStart() override;

  // True when the stock covers the price; otherwise shows why (wood first) and answers false.
  bool CheckCurrency() const;
  // Price texts white, or red where the stock is short; shows the tooltip.
  void HoverOver();
  // The price texts' half of HoverOver.
  void MarkShortPrices();
  void OnClick();
  void IncreasePrice();
  void DecreasePrice();

 private:
  void ShowPrices();
  void StartBuild() const;
};

}  // namespace nk
