/*
 * Holds one borrowed service pointer and falls back to the simulated service whenever that pointer
 * is null.
 */
#include "ads/RewardedAdService.h"

#include "ads/SimulatedAdService.h"

namespace nk {

namespace {
RewardedAdService* installed = nullptr;
}  // namespace

RewardedAdService& RewardedAdService::current() {
  return installed != nullptr ? *installed : SimulatedAdService::instance();
}

void RewardedAdService::Install(RewardedAdService* service) { installed = service; }

}  // namespace nk
