#pragma once
// What the built-in player sees of the running stage: the sim's state object, and the few things
// a player reads off the screen that the state object leaves out (where the zombies are, what
// the next upgrade of each building costs, whether a point of the map lies under the interface).
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/MixedPrice.h"
#include "platform/Math.h"

namespace nk {

class SimReports;

class BotView {
 public:
  explicit BotView(const SimReports& reports) : reports_(&reports) {}

  nlohmann::json State() const;
  // The next upgrade's price of each entry of the state's building list; none where it has none.
  std::vector<std::optional<MixedPrice>> UpgradePrices() const;

  bool InStage() const;
  bool IsNight() const;
  bool IsGameOver() const;
  int Day() const;
  Vec2 Hero() const;
  // The living zombies' positions, in a buffer reused from call to call.
  const std::vector<Vec2>& Zombies();
  // Whether a tap at this world point would land on the interface instead of the map.
  bool IsUnderInterface(Vec2 world) const;

 private:
  const SimReports* reports_;
  std::vector<Vec2> zombies_;
};

}  // namespace nk
