/*
 * Runs three rewarded advertisements, for wood, crystal and a second chance, through whichever
 * service is current. Each is requested at start; a load notification raises its draw flag, which
 * the frame step turns into a usable button. A press records the chosen kind in isWood and shows
 * the advertisement, and the earned and closed notifications read isWood back to decide what to
 * pay and what to request again. Wood and crystal are paid on the spot, while the second chance
 * waits for the frame step.
 */
#include "ads/Ads.h"

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/HandleParts.h"
#include "core/SoundManager.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Text.h"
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
  SecondChanceAd::current = this;
  isWood = kWood;
}

void Ads::WatchForSecondChance() {
  isWood = kAgain;
  UserChoseToWatchAd();
}

// Dropping all three stops the service from sending them further notifications. The two shared
// pointers are cleared only if they still name this object, so a successor that has already
// registered keeps its place.
void Ads::OnDestroy() {
  RewardedAdService& service = RewardedAdService::current();
  for (RewardedAdService::AdId id : {rVideoWood, rVideoCrystal, rVideoAgain}) service.Drop(id);
  if (_instance == this) _instance = nullptr;
  if (SecondChanceAd::current == this) SecondChanceAd::current = nullptr;
}

void Ads::OnFrame() {
  // Earned and closed may arrive in either order, so the revival waits for both. Clearing both
  // flags makes one advertisement revive once.
  if (rewardEarned && addClosed) {
    if (GameManager::_instance != nullptr) GameManager::_instance->StatAfterAd();
    rewardEarned = false;
    addClosed = false;
  }
  if (Button* button = woodButton.Get()) button->interactable = drawWood;
  if (Button* button = crystalButton.Get()) button->interactable = drawCrystal;
  ShowSecondChanceOffer();
  _instance = this;
}

void Ads::ShowSecondChanceOffer() {
  GameManager* game = GameManager::_instance;
  GameObject* offer = game != nullptr ? game->getAd() : nullptr;
  if (offer == nullptr) return;
  // The offer comes back only while the run can still take its second chance; otherwise a castle
  // that fell, or a hero on its second death, would be offered a revival.
  if (drawAgain && game->SecondChanceAvailable()) offer->SetActive(true);
  // Usable only when a press does something: shows the advertisement, or revives without one.
  if (Button* button = offer->GetComponent<Button>()) button->interactable = drawAgain || loadFailed_[kAgain];
}

// Day 3 pays 3 * 150 = 450; without a day manager the day counts as 1, giving 150.
int32_t Ads::Reward() {
  const int32_t day = DayNightManager::_instance != nullptr ? DayNightManager::_instance->dayNum : 1;
  return day * kRewardPerDay;
}

void Ads::OpenShop(GameObject* g) {
  if (g != nullptr) g->SetActive(true);
  RetryFailedOffers();
  SoundManager::PlayCue(&SoundManager::ToolTip_Popup);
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

// Wood and crystal buttons go dead on the press and return when a loaded notification sets their
// flag again.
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
    // While the second-chance advertisement is still loading, a press shows nothing, but isWood
    // stays kAgain, so a later load failure grants the revival from HandleRewardedAdFailedToLoad.
    default:
      if (service.IsLoaded(rVideoAgain)) {
        service.Show(rVideoAgain);
        drawAgain = false;
      } else if (loadFailed_[kAgain]) {
        GrantSecondChance();
      }
      break;
  }
}

// A wood or crystal offer whose advertisement found no fill is asked for again when the player
// looks at the offers; otherwise one bad moment of the network would end the offer for the stage.
void Ads::RetryFailedOffers() {
  // The failed advertisement is dropped first because the request overwrites its id. Request also
  // clears the failure flag, so reopening the shop during the new load does not ask twice.
  if (loadFailed_[kWood]) {
    RewardedAdService::current().Drop(rVideoWood);
    RequestWoodRewardAd();
  }
  if (loadFailed_[kCrystal]) {
    RewardedAdService::current().Drop(rVideoCrystal);
    RequestCrystalRewardAd();
  }
}

// The run's state is tested here, at the moment of granting, since a load failure can arrive
// frames after the player's press.
void Ads::GrantSecondChance() {
  GameManager* game = GameManager::_instance;
  if (game != nullptr && game->isGameOver && game->SecondChanceAvailable()) game->StatAfterAd();
}

// Creates and loads one advertisement and returns its id for the caller to store. Only the load
// failure carries its kind, because loads of different kinds overlap; the other shared handlers
// rely on isWood.
RewardedAdService::AdId Ads::Request(const std::string& unit, int32_t kind, void (Ads::*onLoaded)()) {
  loadFailed_[kind] = false;
  // The service outlives the scene: its answers reach this controller only while it exists.
  RewardedAdListener listener;
  listener.loaded = Bind(*this, onLoaded);
  listener.failedToLoad = Bind(*this, [kind](Ads& ads, const std::string& message) {
    ads.HandleRewardedAdFailedToLoad(kind, message);
  });
  listener.opening = Bind(*this, &Ads::HandleRewardedAdOpening);
  listener.failedToShow = Bind(*this, &Ads::HandleRewardedAdFailedToShow);
  listener.earned = Bind(*this, &Ads::HandleUserEarnedReward);
  listener.closed = Bind(*this, &Ads::HandleRewardedAdClosed);
  RewardedAdService& service = RewardedAdService::current();
  const RewardedAdService::AdId id = service.Create(unit, std::move(listener));
  service.Load(id);
  return id;
}

void Ads::RequestWoodRewardAd() { rVideoWood = Request(adUnitIdWood, kWood, &Ads::OnWoodLoaded); }
void Ads::RequestCrystalRewardAd() { rVideoCrystal = Request(adUnitIdCrystal, kCrystal, &Ads::OnCrystalLoaded); }
void Ads::RequestAgainRewardAd() { rVideoAgain = Request(adUnitIdAgain, kAgain, &Ads::OnAgainLoaded); }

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

void Ads::HandleRewardedAdFailedToLoad(int32_t kind, const std::string& message) {
  Log::Error("ADD_CALLBACK Ad failed to Load " + message);
  loadFailed_[kind] = true;
  if (kind == kAgain && isWood == kAgain) GrantSecondChance();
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
  // The amount is worked out from the day at payment, not from the text shown when the shop
  // opened.
  if (isWood == kWood) {
    if (ledger != nullptr) ledger->AddWood(Reward());
  } else if (isWood == kCrystal) {
    if (ledger != nullptr) ledger->AddCrystal(Reward());
  } else {
    rewardEarned = true;
  }
}

// Undoes the freeze made on opening, then replaces a used wood or crystal advertisement with a
// fresh request. The second-chance one is not requested again.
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
    // Closed before the reward: the one second-chance advertisement is spent, so its offer goes;
    // a reward reported after the close still revives through the frame step.
    if (!rewardEarned) {
      if (GameObject* offer = GameManager::_instance != nullptr ? GameManager::_instance->getAd() : nullptr) {
        offer->SetActive(false);
      }
    }
  }
}

}  // namespace nk
