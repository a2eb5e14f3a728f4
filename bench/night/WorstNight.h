#pragma once
// The worst night on stage 1, set up through the sim commands as a player would: the castle, 40
// towers (ballista, cannon and wizard in turn) and 8 barracks with full squads around it, 170
// zombies walking in from the map's spawn points on night 54 and 100 shots in flight. Between
// frames, untimed, `Night::Hold` heals the base, the hero and the squads, holds the clock at
// night, replaces the killed zombies and has the towers that have a target fire extra shots until
// 100 fly, so the fight goes on at full strength. Shared by the native benchmark and the browser's
// measurement page, so both time the same night.
#include <sstream>
#include <string>
#include <vector>

#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "core/BuildingType.h"
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/MemoryStore.h"
#include "platform/Ref.h"

namespace nk {

class Building;
class ShooterBuilding;
class SpawnBuilding;

namespace worst_night {

constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kZombies = 170;
constexpr size_t kShotsInFlight = 100;
constexpr int kTimedFrames = 3600;  // one minute of game time
// The clock is sent back to the first time once it passes the second, far from dusk and dawn.
constexpr float kDayFrom = 20.0f, kDayUntil = 150.0f;

void HoldClock(float from, float until);
// The sample at `fraction` (0.5 the median, 0.99 the 99th percentile) of unsorted samples.
double Percentile(std::vector<double> samples, double fraction);

// Stage 1 with a castle, a full purse and the sim commands that drive it; the stage's data is
// read from `assets`.
class Stage {
 public:
  explicit Stage(const std::string& assets);

  void Run(const std::string& command);
  // Places `kind` on the next site where it can stand (the counters show what stood).
  void Place(BuildingType kind);
  // The taps that built the base leave a mouse hovering over the map, which a phone does not have.
  static void LiftPointer();
  static const std::vector<Ref<Building>>& Placed();
  Engine& engine() { return engine_; }

 private:
  MemoryStore store_;
  Engine engine_;
  std::ostringstream out_;
  SimRunner runner_;
  SimReports reports_;
  std::string assets_;
  std::vector<Vec2> sites_;
  size_t nextSite_ = 0;
};

// The base of the worst night, and what keeps its fight going between frames.
class Night {
 public:
  Night(Stage& stage, size_t zombies);

  // Everything untimed that keeps the night at full strength before the next frame.
  void Hold();
  void Frame();

  static int Towers();
  static int Soldiers();
  static long Kills();
  double MeanShots() const { return PerSample(shots_); }
  double MeanTowersInRange() const { return PerSample(engaged_); }
  // The kind of the base's i-th building after the castle.
  static BuildingType KindOf(int i);

 private:
  double PerSample(long total) const;
  static bool IsTower(BuildingType t);
  static std::vector<SpawnBuilding*> Barracks();
  static void Heal();
  void Refill();
  // Every shot flies on a body of its own, so the physics world's few hundred bodies hold them all.
  int ShotsInFlight() const;
  void KeepShotsFlying();
  void Sample();
  static bool InRange(const ShooterBuilding& tower);

  Stage& stage_;
  size_t zombies_;
  long released_ = 0;
  long nextShooter_ = 0;
  long frames_ = 0;
  long shots_ = 0;
  long engaged_ = 0;
  long samples_ = 0;
};

}  // namespace worst_night
}  // namespace nk
