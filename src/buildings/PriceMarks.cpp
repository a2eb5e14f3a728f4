/*
 * Has each listed button recolour its prices every frame, skipping empty references.
 */
#include "buildings/PriceMarks.h"

#include "buildings/BuildingButton.h"

namespace nk {

void PriceMarks::OnFrame() {
  for (const Ref<BuildingButton>& button : buttons) {
    if (BuildingButton* b = button.Get()) b->MarkShortPrices();
  }
}

}  // namespace nk
