#pragma once
// The rewarded-advertising service of this build. It holds the advertisements the game created
// and answers through the engine's main-thread queue. Scripted (the sim, tests): it answers only
// when told, through the Report... calls. Automatic (the windowed game): an advertisement loads
// about a second after it is requested, and one on screen earns its reward after a few seconds;
// the card's controls close it. As with real services, the reward of the advertisement last shown
// may still be reported after it closed.
#include <string>
#include <vector>

#include "ads/RewardedAdService.h"

namespace nk {

class SimulatedAdService : public RewardedAdService {
 public:
  struct Timing {
    float loadSeconds = 1.0f;
    float watchSeconds = 5.0f;
  };

  static SimulatedAdService& instance();

  void Initialize(const std::string& appId) override;
  AdId Create(const std::string& adUnitId, RewardedAdListener listener) override;
  void Drop(AdId ad) override;
  void Load(AdId ad) override;
  bool IsLoaded(AdId ad) const override;
  void Show(AdId ad) override;

  void SetAutomatic(bool automatic) { automatic_ = automatic; }
  void SetTiming(const Timing& timing) { timing_ = timing; }
  bool automatic() const { return automatic_; }
  // Advances the card's clock and, when automatic, the loads and the reward, by real seconds.
  void Update(float realSeconds);

  // --- Scripted answers, for the newest requested advertisement of that unit ---
  // False when no advertisement of that unit is waiting for a load.
  bool ReportLoaded(const std::string& adUnitId);
  bool ReportFailedToLoad(const std::string& adUnitId, const std::string& message);
  // The reward of the advertisement on screen, or of the last one shown if it closed unrewarded;
  // false when there is none.
  bool ReportEarned();
  // Closes the advertisement on screen; false when none is.
  bool ReportClosed();

  // The advertisement on screen, if any.
  bool showing() const { return shown_.open; }
  // Seconds of watching left before the automatic reward (0 once it is due).
  float secondsToReward() const;
  bool earnedOnScreen() const { return shown_.open && shown_.earned; }
  // Everything forgotten (a fresh engine).
  void Reset();

 private:
  enum class Phase { Created, Loading, Loaded };
  struct Ad {
    AdId id = 0;
    std::string unit;
    RewardedAdListener listener;
    Phase phase = Phase::Created;
    float waited = 0.0f;
  };
  Ad* FindAd(AdId id);
  const Ad* FindAd(AdId id) const;
  Ad* NewestLoading(const std::string& unit);
  void MarkLoaded(Ad& ad);

  // The advertisement last shown, kept apart so that its late reward still reaches the game after
  // the game dropped it.
  struct Shown {
    AdId id = 0;
    RewardedAdListener listener;
    bool open = false;
    bool earned = false;
    float watched = 0.0f;
  };

  std::vector<Ad> ads_;
  AdId nextId_ = 1;
  Shown shown_;
  bool automatic_ = false;
  Timing timing_{};
  std::string appId_;
};

}  // namespace nk
