#include "ads/AdCard.h"

#include <cmath>
#include <string>

#include "ads/SimulatedAdService.h"
#include "platform/Localization.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace nk {

void AdCard::OnFrame() {
  SimulatedAdService& service = SimulatedAdService::instance();
  // Another installed service draws its own advertisement.
  if (&RewardedAdService::current() != &service) return;
  service.Update(Time::unscaledDeltaTime());
  GameObject* shown = card.Get();
  if (shown == nullptr) return;
  shown->SetActive(service.showing());
  if (service.showing()) ShowProgress(service.earnedOnScreen(), service.secondsToReward());
}

void AdCard::ShowProgress(bool earned, float secondsLeft) {
  if (GameObject* close = closeControl.Get()) close->SetActive(earned);
  if (GameObject* skip = skipControl.Get()) skip->SetActive(!earned);
  Text* countdown = countdownText.Get();
  if (countdown == nullptr) return;
  // Scripted runs earn only when told, so the count stops at 1 rather than promising a reward.
  const int seconds = std::max(1, static_cast<int>(std::ceil(secondsLeft)));
  countdown->text = Localization::Translate(earned ? std::string("Reward earned!")
                                                   : "Reward in " + std::to_string(seconds) + " s");
}

void AdCard::Close() { SimulatedAdService::instance().ReportClosed(); }

}  // namespace nk
