#pragma once
// The built-in player's choices by day: what to build or upgrade next with the funds at hand.
// Two plans share the purse and, once the opening's producers stand, take turns: the economy (lumber mills and crystal mines, then
// their upgrades) and the defence (towers of each kind and barracks around the castle and out
// towards the spawn points, the great hall, then their upgrades). How much of each the player
// wants grows with the day number, so the base keeps pace with the waves. A building the night
// left badly hurt is repaired first, by upgrading it (an upgrade restores its full health).
// Essence goes to the permanent upgrades, golden tokens to the scarcer currency.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/BotMap.h"
#include "core/BuildingType.h"
#include "core/MixedPrice.h"

namespace nk {

struct BotAction {
  enum class Kind { kNone, kBuild, kUpgrade };
  Kind kind = Kind::kNone;
  BuildingType type = BuildingType::CASTLE;
  BotSite site;         // kBuild: where
  size_t building = 0;  // kUpgrade: the entry of the state's building list
};

class BotStrategy {
 public:
  // How many of each producer, towers in all, barracks, and the highest level wanted on `day`.
  static int ProducersWanted(int day);
  static int TowersWanted(int day);
  static int BarracksWanted(int day);
  static int LevelWanted(int day);

  // The next affordable step, or kNone. `upgradePrices` lines up with state.buildings.
  BotAction Next(const nlohmann::json& state, const std::vector<std::optional<MixedPrice>>& upgradePrices,
                 const BotMap& map);
  // The permanent upgrade line to buy with the essence at hand (its sim name, e.g. "zombieHp"),
  // or none while the next step of the bot's plan is out of reach or every step is reached.
  static std::optional<std::string> UpgradeLineToBuy(const nlohmann::json& state);
  // The token exchange offer (0 to 9) the tokens at hand buy, or none. The exchange takes strictly
  // more tokens than the price.
  static std::optional<int> TokenOfferToBuy(const nlohmann::json& state);
  // "wood" or "crystal": the currency the base is shorter of.
  static const char* ScarcerCurrency(const nlohmann::json& state);
  // Whether the last Next found the base short of nothing it wants today.
  bool Content() const { return content_; }

 private:
  struct Base;

  // Each plan's wishes, most wanted first.
  static std::vector<BotAction> EconomyWishes(const Base& base, const BotMap& map);
  static std::vector<BotAction> DefenceWishes(const Base& base, const BotMap& map);
  // An upgrade of the lowest building of the group below the wanted level, if there is one.
  static void WishUpgrade(const Base& base, bool (*inGroup)(BuildingType), std::vector<BotAction>& wishes);
  // An upgrade of the most hurt building, if the night left one under half its health.
  static std::optional<BotAction> RepairWish(const Base& base);
  static bool Affordable(const Base& base, const BotAction& action);

  bool defenceFirst_ = false;
  bool content_ = false;
};

}  // namespace nk
