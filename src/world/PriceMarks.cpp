/*
 * Calls MarkShortPrices every frame on each listed button whose reference still resolves.
 */
#include "world/PriceMarks.h"

#include "world/BuildingButton.h"

namespace nk {

void PriceMarks::OnFrame() {
  for (const Ref<BuildingButton>& button : buttons) {
    if (BuildingButton* b = button.Get()) b->MarkShortPrices();
  }
}

}  // namespace nk
