#pragma once
// The stage's rewarded advertisements: wood and crystal offers worth 150 per day reached, and
// the second chance after the hero died. While one is on screen the battle is frozen.
//
// Two rules keep a reward from being lost or faked: a failed load counts for the advertisement
// that failed (a wood offer that finds no fill never grants a second chance), and a second-chance
// advertisement that failed to load grants the second chance when the player asks for it, so the
// offer never sits there doing nothing.
#include <array>
#include <cstdint>
#include <string>

#include "ads/RewardedAdService.h"
#include "core/SecondChanceAd.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Text;
class Button;

class Ads : public Behaviour<Ads>, public SecondChanceAd {
 public:
  static inline Ads* _instance = nullptr;
  static constexpr int32_t kRewardPerDay = 150;
  static constexpr int32_t kWood = 0;
  static constexpr int32_t kCrystal = 1;
  static constexpr int32_t kAgain = 2;

  Ref<Text> crystalText;
  Ref<Text> woodText;
  Ref<Button> woodButton;
  Ref<Button> crystalButton;
  RewardedAdService::AdId rVideoWood = 0;
  RewardedAdService::AdId rVideoCrystal = 0;
  RewardedAdService::AdId rVideoAgain = 0;
  bool rewardEarned = false;
  bool addClosed = false;
  bool drawWood = false;
  bool drawCrystal = false;
  bool drawAgain = false;
  int32_t isWood = 0;
  std::string appId = "nightkeep-sim-app";
  std::string adUnitIdWood;
  std::string adUnitIdCrystal;
  std::string adUnitIdAgain;

  // The ad-unit identifiers of this build (the sim's `ad` commands name them by kind).
  static inline const char* const kUnitWood = "nightkeep-wood";
  static inline const char* const kUnitCrystal = "nightkeep-crystal";
  static inline const char* const kUnitAgain = "nightkeep-again";

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void OpenShop(GameObject* g);
  void OnClickWood();
  void OnClickCrystal();
  void UserChoseToWatchAd();
  // The game-over offer: the next advertisement pays with the second chance.
  void WatchForSecondChance() override;
  void RequestWoodRewardAd();
  void RequestCrystalRewardAd();
  void RequestAgainRewardAd();

  // `kind` is the advertisement that failed (kWood, kCrystal or kAgain).
  void HandleRewardedAdFailedToLoad(int32_t kind, const std::string& message);
  void HandleRewardedAdOpening(const std::string& text);
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const std::string& reward);
  void HandleRewardedAdClosed(const std::string& text);

 private:
  RewardedAdService::AdId Request(const std::string& unit, int32_t kind, void (Ads::*onLoaded)());
  void OnWoodLoaded();
  void OnCrystalLoaded();
  void OnAgainLoaded();
  void RetryFailedOffers();
  void ShowSecondChanceOffer();
  // The second chance without an advertisement, while the run can still take it.
  void GrantSecondChance();
  static int32_t Reward();

  std::array<bool, 3> loadFailed_{};
};

}  // namespace nk
