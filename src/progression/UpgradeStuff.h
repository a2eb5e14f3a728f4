#pragma once
// One line of the permanent-upgrade window: its level, price and the bonus other parts read.
#include <cstdint>

#include "platform/Ref.h"

namespace nk {

class Text;
class Image;

struct UpgradeStuff {
  Ref<Text> lvlText;
  Ref<Text> priceText;
  Ref<Text> currentValueText;
  float basePrice = 0.0f;  // essence price of the next level, a whole number
  int32_t level = 0;
  int32_t maxLevel = 10;
  int32_t bonus = 0;  // the effect value, recomputed from the level
  Ref<Image> pbFiller;
};

}  // namespace nk
