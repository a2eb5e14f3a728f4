#pragma once
// One row of a stage's spawn table: the zombie kind to create and its slot in the weighted draw.
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

struct EnemyType {
  // The zombie template, carrying an Enemy ("template" itself is a C++ keyword).
  Ref<GameObject> template_;
  // Weight of the row in the draw of an ordinary night.
  int32_t chance = 0;
  // The row owns the draws from `start` to `start` + `chance` − 1.
  int32_t start = 0;
};

}  // namespace nk
