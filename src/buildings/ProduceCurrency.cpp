/*
 * Runs a timer that pays out in daylight: OnFrame compares it with CycleLength, and Yield credits
 * the ledger and spawns the pickup.
 */
#include "buildings/ProduceCurrency.h"

#include <algorithm>

#include "buildings/ResourceAnim.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

void ProduceCurrency::OnFrame() {
  if (const GameManager* game = GameManager::_instance; game != nullptr && game->isPaused) return;
  // Counted after the pause check but before the night check, so a pause stops the timer and night
  // does not.
  timer += Time::deltaTime();
  const DayNightManager* clock = DayNightManager::_instance;
  if (clock != nullptr && clock->isNight) return;
  if (timer > CycleLength()) Yield();
}

float ProduceCurrency::CycleLength() const {
  const DayNightManager* clock = DayNightManager::_instance;
  const float multiplier = clock != nullptr ? clock->timeMultiplier : 1.0f;
  // Multipliers up to 2 leave the cycle unchanged; 20 divides it by 10, turning 5 s into 0.5 s.
  return timeToProduce / std::max(1.0f, multiplier * 0.5f);
}

void ProduceCurrency::Yield() {
  // Reset to zero rather than reduced by one cycle, so a long night still pays only one yield.
  timer = 0.0f;
  if (CurrencyManager* ledger = CurrencyManager::_instance) {
    if (type == CurrencyType::CRYSTAL) ledger->AddCrystal(productionAmount);
    if (type == CurrencyType::WOOD) ledger->AddWood(productionAmount);
  }
  const GameObject* pickup = pickupTemplate.Get();
  if (pickup == nullptr) return;
  GameObject* copy = scene().InstantiateUnder(*pickup, gameObject());
  if (ResourceAnim* anim = copy != nullptr ? copy->GetComponent<ResourceAnim>() : nullptr) anim->value = productionAmount;
}

}  // namespace nk
