/*
 * Requests change an advertisement's phase and outcomes go back to its listener, never called
 * directly but posted to the engine's queue. An advertisement moves from Created through Load to
 * Loading, becomes Loaded by time in Update or by a Report call, and returns to Created when
 * shown. Showing copies its listener into shown_, the single on-screen slot, which the watching
 * clock, reward and closing then work from. Timed and scripted answers share the same paths, so
 * listeners cannot tell them apart.
 */
#include "ads/SimulatedAdService.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProcessState.h"

namespace nk {

namespace {

// Answers reach the game at the start of the next frame, on the main thread.
void Deliver(std::function<void()> answer) {
  // With no engine there is no queue, and the answer is dropped.
  if (Engine::exists()) Engine::current().Post(std::move(answer));
}

// The stand-in service lives as long as the process; each engine starts with no advertisements.
const bool kServiceReset = ProcessState::Register([] { SimulatedAdService::instance().Reset(); });

}  // namespace

SimulatedAdService& SimulatedAdService::instance() {
  static SimulatedAdService service;
  return service;
}

void SimulatedAdService::Initialize(const std::string& appId) {
  appId_ = appId;
  Log::Info("Ads: initialised for {}", appId);
}

RewardedAdService::AdId SimulatedAdService::Create(const std::string& adUnitId, RewardedAdListener listener) {
  Ad ad;
  // Ids keep counting through Reset, so an id kept from an earlier engine finds nothing instead of
  // a newer advertisement.
  ad.id = nextId_++;
  ad.unit = adUnitId;
  ad.listener = std::move(listener);
  ads_.push_back(std::move(ad));
  return ads_.back().id;
}

void SimulatedAdService::Drop(AdId id) {
  // Dropped while on screen (its scene went away): nothing of it may answer any more.
  if (shown_.open && shown_.id == id) shown_ = Shown{};
  std::erase_if(ads_, [id](const Ad& ad) { return ad.id == id; });
}

// Loading again restarts the wait from zero, and even a Loaded advertisement goes back to Loading.
void SimulatedAdService::Load(AdId id) {
  if (Ad* ad = FindAd(id)) {
    ad->phase = Phase::Loading;
    ad->waited = 0.0f;
  }
}

bool SimulatedAdService::IsLoaded(AdId id) const {
  const Ad* ad = FindAd(id);
  return ad != nullptr && ad->phase == Phase::Loaded;
}

void SimulatedAdService::Show(AdId id) {
  Ad* ad = FindAd(id);
  if (ad == nullptr) return;
  if (ad->phase != Phase::Loaded || shown_.open) {
    if (auto failed = ad->listener.failedToShow) Deliver([failed] { failed("not ready"); });
    return;
  }
  // A shown advertisement is spent; the game requests a fresh one if it wants another.
  ad->phase = Phase::Created;
  // The slot is overwritten whole, which also ends any late reward still open for the previous
  // advertisement.
  shown_ = Shown{id, ad->listener, true, false, 0.0f};
  if (auto opening = ad->listener.opening) Deliver([opening] { opening("rewarded card"); });
}

void SimulatedAdService::Update(float realSeconds) {
  if (shown_.open) shown_.watched += realSeconds;
  if (!automatic_) return;
  for (Ad& ad : ads_) {
    if (ad.phase != Phase::Loading) continue;
    ad.waited += realSeconds;
    if (ad.waited >= timing_.loadSeconds) MarkLoaded(ad);
  }
  // The earned flag keeps later frames from paying again: with 5 seconds to watch, the frame that
  // brings watched to 5.1 reports once.
  if (shown_.open && secondsToReward() <= 0.0f && !shown_.earned) ReportEarned();
}

float SimulatedAdService::secondsToReward() const {
  return shown_.open ? std::max(0.0f, timing_.watchSeconds - shown_.watched) : 0.0f;
}

bool SimulatedAdService::ReportLoaded(const std::string& adUnitId) {
  Ad* ad = NewestLoading(adUnitId);
  if (ad == nullptr) return false;
  MarkLoaded(*ad);
  return true;
}

bool SimulatedAdService::ReportFailedToLoad(const std::string& adUnitId, const std::string& message) {
  Ad* ad = NewestLoading(adUnitId);
  if (ad == nullptr) return false;
  ad->phase = Phase::Created;
  if (auto failed = ad->listener.failedToLoad) Deliver([failed, message] { failed(message); });
  return true;
}

// Whether the card is open is not tested, which lets a reward follow ReportClosed. Before a first
// Show the listener is empty, so the answer is false.
bool SimulatedAdService::ReportEarned() {
  if (!shown_.listener.earned || shown_.earned) return false;
  shown_.earned = true;
  Deliver([earned = shown_.listener.earned] { earned("Reward 1"); });
  return true;
}

bool SimulatedAdService::ReportClosed() {
  if (!shown_.open) return false;
  shown_.open = false;
  if (auto closed = shown_.listener.closed) Deliver([closed] { closed("rewarded card"); });
  return true;
}

void SimulatedAdService::Reset() {
  ads_.clear();
  shown_ = Shown{};
  automatic_ = false;
}

SimulatedAdService::Ad* SimulatedAdService::FindAd(AdId id) {
  auto it = std::find_if(ads_.begin(), ads_.end(), [id](const Ad& ad) { return ad.id == id; });
  return it != ads_.end() ? &*it : nullptr;
}

const SimulatedAdService::Ad* SimulatedAdService::FindAd(AdId id) const {
  return const_cast<SimulatedAdService*>(this)->FindAd(id);
}

// Create appends, so walking backwards finds the latest created first. If 1 and 2 of one unit are
// both loading, the first report answers 2 and the next answers 1.
SimulatedAdService::Ad* SimulatedAdService::NewestLoading(const std::string& unit) {
  for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
    if (it->unit == unit && it->phase == Phase::Loading) return &*it;
  }
  return nullptr;
}

void SimulatedAdService::MarkLoaded(Ad& ad) {
  ad.phase = Phase::Loaded;
  if (auto loaded = ad.listener.loaded) Deliver([loaded] { loaded(); });
}

}  // namespace nk
