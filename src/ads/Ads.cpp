#include "ads/Ads.h"

#include "ads/SimulatedAdService.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "world/DayNightManager.h"

namespace nk {

void Ads::OnStart() {
  RewardedAdService::current().Initialize(appId);
  adUnitIdWood = kUnitWood;
  adUnitIdCrystal = kUnitCrystal;
  adUnitIdAgain = kUnitAgain;
  RequestCrystalRewardAd();
  RequestWoodRewardAd();
  RequestAgainRewardAd();
  _instance = this;
  isWood = kWood;
}

void Ads::OnDestroy() {
  RewardedAdService& service = RewardedAdService::current();
  for (RewardedAdService::AdId id : {rVideoWood, rVideoCrystal, rVideoAgain}) service.Drop(id);
  if (_instance == this) _instance = nullptr;
}

void Ads::OnFrame() {
  if (rewardEarned && addClosed) {
    if (GameManager::_instance != nullptr) GameManager::_instance->StatAfterAd();
    rewardEarned = false;
    addClosed = false;
  }
  if (Button* button = woodButton.Get()) button->interactable = drawWood;
  if (Button* button = crystalButton.Get()) button->interactable = drawCrystal;
  // The offer comes back only while the run can still take its second chance; otherwise a castle
  // that fell, or a hero on its second death, would be offered a revival.
  if (drawAgain && GameManager::_instance != nullptr && GameManager::_instance->SecondChanceAvailable()) {
    if (GameObject* offer = GameManager::_instance->getAd()) offer->SetActive(true);
  }
  _instance = this;

  // The simulated service plays its card in real time, whatever the game's time scale.
  SimulatedAdService& simulated = SimulatedAdService::instance();
  if (&RewardedAdService::current() == &simulated) simulated.Update(Time::unscaledDeltaTime());
  if (GameObject* card = adCard.Get()) card->SetActive(simulated.showing());
}

int32_t Ads::Reward() {
  const int32_t day = DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 1;
  return day * kRewardPerDay;
}

void Ads::OpenShop(GameObject* g) {
  if (g != nullptr) g->SetActive(true);
  if (SoundManager::instance != nullptr && SoundManager::instance->ToolTip_Popup) {
    SoundManager::instance->ToolTip_Popup->Play();
  }
  const std::string amount = "+" + CurrencyManager::GetSuffix(Reward());
  if (Text* text = woodText.Get()) text->text = amount;
  if (Text* text = crystalText.Get()) text->text = amount;
}

void Ads::OnClickWood() {
  isWood = kWood;
  UserChoseToWatchAd();
}

void Ads::OnClickCrystal() {
  isWood = kCrystal;
  UserChoseToWatchAd();
}

void Ads::UserChoseToWatchAd() {
  RewardedAdService& service = RewardedAdService::current();
  switch (isWood) {
    case kWood:
      if (service.IsLoaded(rVideoWood)) service.Show(rVideoWood);
      drawWood = false;
      break;
    case kCrystal:
      if (service.IsLoaded(rVideoCrystal)) service.Show(rVideoCrystal);
      drawCrystal = false;
      break;
    default:
      if (service.IsLoaded(rVideoAgain)) {
        service.Show(rVideoAgain);
        drawAgain = false;
      }
      break;
  }
}

RewardedAdService::AdId Ads::Request(const std::string& unit, void (Ads::*onLoaded)()) {
  // The service outlives the scene: its answers reach this controller only while it exists.
  Ref<Ads> self(this);
  auto call = [self](auto member) {
    return [self, member](const std::string& text) {
      if (Ads* ads = self.Get()) (ads->*member)(text);
    };
  };
  RewardedAdListener listener;
  listener.loaded = [self, onLoaded] {
    if (Ads* ads = self.Get()) (ads->*onLoaded)();
  };
  listener.failedToLoad = call(&Ads::HandleRewardedAdFailedToLoad);
  listener.opening = call(&Ads::HandleRewardedAdOpening);
  listener.failedToShow = call(&Ads::HandleRewardedAdFailedToShow);
  listener.earned = call(&Ads::HandleUserEarnedReward);
  listener.closed = call(&Ads::HandleRewardedAdClosed);
  RewardedAdService& service = RewardedAdService::current();
  const RewardedAdService::AdId id = service.Create(unit, std::move(listener));
  service.Load(id);
  return id;
}

void Ads::RequestWoodRewardAd() { rVideoWood = Request(adUnitIdWood, &Ads::OnWoodLoaded); }
void Ads::RequestCrystalRewardAd() { rVideoCrystal = Request(adUnitIdCrystal, &Ads::OnCrystalLoaded); }
void Ads::RequestAgainRewardAd() { rVideoAgain = Request(adUnitIdAgain, &Ads::OnAgainLoaded); }

void Ads::OnWoodLoaded() {
  drawWood = true;
  Log::Error("ADD_CALLBACK W Ad Loaded 0");
}

void Ads::OnCrystalLoaded() {
  drawCrystal = true;
  Log::Error("ADD_CALLBACK C Ad Loaded 0");
}

void Ads::OnAgainLoaded() {
  drawAgain = true;
  Log::Error("ADD_CALLBACK AGAIN Ad Loaded 0");
}

void Ads::HandleRewardedAdFailedToLoad(const std::string& message) {
  Log::Error("ADD_CALLBACK Ad failed to Load " + message);
  if (isWood == kAgain && GameManager::_instance != nullptr) GameManager::_instance->StatAfterAd();
}

void Ads::HandleRewardedAdOpening(const std::string& text) {
  Log::Error("ADD_CALLBACK Ad opened " + text);
  if (GameManager::_instance != nullptr) GameManager::_instance->Freeze();
}

void Ads::HandleRewardedAdFailedToShow(const std::string& message) {
  Log::Error("ADD_CALLBACK Ad failed to show " + message);
}

void Ads::HandleUserEarnedReward(const std::string& reward) {
  Log::Error("ADD_CALLBACK Ad reward earned " + reward);
  CurrencyManager* ledger = CurrencyManager::_instance;
  if (isWood == kWood) {
    if (ledger != nullptr) ledger->AddWood(Reward());
  } else if (isWood == kCrystal) {
    if (ledger != nullptr) ledger->AddCrystal(Reward());
  } else {
    rewardEarned = true;
  }
}

void Ads::HandleRewardedAdClosed(const std::string& text) {
  Log::Error("ADD_CALLBACK Ad closed " + text);
  if (GameManager::_instance != nullptr) GameManager::_instance->UnFreeze();
  RewardedAdService& service = RewardedAdService::current();
  if (isWood == kWood) {
    service.Drop(rVideoWood);
    RequestWoodRewardAd();
  } else if (isWood == kCrystal) {
    service.Drop(rVideoCrystal);
    RequestCrystalRewardAd();
  } else {
    addClosed = true;
  }
}

}  // namespace nk
