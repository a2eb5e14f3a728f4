#pragma once
// A lumber mill's or crystal mine's production: one yield every cycle of daylight, credited at
// once and shown by a rising pickup. The component sits disabled on the template and is enabled
// at placement, so nothing is produced during placement. Its timer keeps running through the
// night without yielding, so every producer yields on the first daylight frame after a night;
// the fast-forwarded clock shortens the cycle to a tenth.
#include <cstdint>

#include "core/CurrencyType.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class ProduceCurrency : public Behaviour<ProduceCurrency> {
 public:
  float timeToProduce = 5.0f;
  // Starts at 3 of the 5 seconds, so the first yield comes about 2 s after placement.
  float timer = 3.0f;
  int32_t productionAmount = 0;
  Ref<GameObject> pickupTemplate;
  CurrencyType type = CurrencyType::WOOD;

  void OnFrame() override;
  // The cycle at the clock's current speed.
  float CycleLength() const;

 private:
  void Yield();
};

}  // namespace nk
