#pragma once
// The level lookups of one upgradable kind, read from its row of the kinds table. Each kind's
// holder class names its second figure (production, damage, soldier damage) after this.
#include <cstdint>

#include "core/BuildingKinds.h"
#include "core/MixedPrice.h"

namespace nk {

template <BuildingType Kind>
class KindLevels {
 public:
  // The price of raising a building from `level` to `level` + 1.
  static MixedPrice GetPrice(int32_t level) { return Levels().Price(level); }
  static int32_t GetHp(int32_t level) { return Levels().Hp(level); }

 protected:
  static int32_t Figure(int32_t level) { return Levels().Figure(level); }

 private:
  static const BuildingLevelTable& Levels() { return *KindOf(Kind).levels; }
};

}  // namespace nk
