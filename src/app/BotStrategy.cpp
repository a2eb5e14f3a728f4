#include "app/BotStrategy.h"

#include <algorithm>
#include <array>
#include <limits>

namespace nk {

namespace {

// Producers farther than this from the castle are hard to hold.
constexpr float kProducerReach = 14.0f;
// A building counts as guarded by the defences within this distance.
constexpr float kCoverRange = 5.0f;
constexpr int kMostProducers = 8;
// Producers of each kind the opening builds before any defence: the starting purse pays for two
// of each, and the hero alone holds the first night.
constexpr int kOpeningProducers = 2;
constexpr int kMostTowers = 24;
constexpr int kMostBarracks = 4;
constexpr std::array<BuildingType, 3> kTowers = {BuildingType::BALLISTA_TOWER, BuildingType::CANNON_TOWER,
                                                 BuildingType::WIZARD_TOWER};

bool IsProducer(BuildingType t) { return t == BuildingType::LUMBER || t == BuildingType::CRYSTAL_MINE; }
bool IsDefence(BuildingType t) {
  return t == BuildingType::BARRACK || std::find(kTowers.begin(), kTowers.end(), t) != kTowers.end();
}

Vec2 CentreOfTiles(const nlohmann::json& building) {
  Vec2 sum;
  const nlohmann::json& tiles = building.at("tiles");
  for (const nlohmann::json& t : tiles) sum += Vec2{t.at(0).get<float>(), t.at(1).get<float>()};
  const float n = static_cast<float>(std::max<size_t>(1, tiles.size()));
  return sum / n + Vec2{0.5f, 0.5f};
}

}  // namespace

struct BotStrategy::Base {
  int day = 1;
  MixedPrice stock;
  std::array<int, kBuildingTypes.size()> count{};
  std::array<MixedPrice, kBuildingTypes.size()> buildPrice{};
  std::vector<BuildingType> types;  // per state.buildings entry
  std::vector<int> levels;
  const std::vector<std::optional<MixedPrice>>* upgradePrices = nullptr;
  Vec2 castle;
  std::vector<Vec2> defences;
  std::vector<Vec2> guarded;  // the castle first, then the producers

  // The guarded building with the fewest defences around it; the castle wins a tie.
  Vec2 MostExposed() const {
    Vec2 exposed = castle;
    int fewest = std::numeric_limits<int>::max();
    for (Vec2 g : guarded) {
      int cover = 0;
      for (Vec2 d : defences) cover += Vec2::Distance(d, g) < kCoverRange ? 1 : 0;
      if (cover < fewest) {
        fewest = cover;
        exposed = g;
      }
    }
    return exposed;
  }

  Base(const nlohmann::json& state, const std::vector<std::optional<MixedPrice>>& upgrades) {
    day = state.value("day", 1);
    stock = {state.value("wood", 0), state.value("crystal", 0)};
    upgradePrices = &upgrades;
    for (const auto& [name, price] : state.at("prices").items()) {
      if (const auto t = ParseBuildingType(name)) buildPrice[static_cast<size_t>(*t)] = {price.at(0), price.at(1)};
    }
    for (const nlohmann::json& b : state.at("buildings")) {
      const BuildingType t = ParseBuildingType(b.at("type").get<std::string>()).value_or(BuildingType::CASTLE);
      types.push_back(t);
      levels.push_back(b.at("level").get<int>());
      ++count[static_cast<size_t>(t)];
      if (t == BuildingType::CASTLE) castle = CentreOfTiles(b);
      if (IsDefence(t)) defences.push_back(CentreOfTiles(b));
    }
    guarded.push_back(castle);
    for (size_t i = 0; i < types.size(); ++i) {
      if (IsProducer(types[i])) guarded.push_back(CentreOfTiles(state.at("buildings").at(i)));
    }
  }
  int Count(BuildingType t) const { return count[static_cast<size_t>(t)]; }
};

int BotStrategy::ProducersWanted(int day) { return std::min(kMostProducers, 2 + day / 3); }
int BotStrategy::TowersWanted(int day) { return std::min(kMostTowers, 1 + day); }
int BotStrategy::BarracksWanted(int day) { return day < 3 ? 0 : std::min(kMostBarracks, 1 + (day - 3) / 6); }
int BotStrategy::LevelWanted(int day) { return std::min(7, 1 + day / 3); }

BotAction BotStrategy::Next(const nlohmann::json& state, const std::vector<std::optional<MixedPrice>>& upgradePrices,
                            const BotMap& map) {
  const Base base(state, upgradePrices);
  std::vector<BotAction> first = EconomyWishes(base, map);
  std::vector<BotAction> second = DefenceWishes(base, map);
  content_ = first.empty() && second.empty();
  const bool opening = std::min(base.Count(BuildingType::LUMBER), base.Count(BuildingType::CRYSTAL_MINE)) <
                           kOpeningProducers &&
                       !first.empty() && first.front().kind == BotAction::Kind::kBuild;
  if (opening) second.clear();
  if (defenceFirst_ && !opening) std::swap(first, second);
  for (const std::vector<BotAction>* plan : {&first, &second}) {
    for (const BotAction& wish : *plan) {
      if (!Affordable(base, wish)) continue;
      // The plan that did not get this purchase goes first next time.
      defenceFirst_ = IsProducer(wish.type);
      return wish;
    }
  }
  return {};
}

std::vector<BotAction> BotStrategy::EconomyWishes(const Base& base, const BotMap& map) {
  std::vector<BotAction> wishes;
  std::array<BuildingType, 2> kinds = {BuildingType::LUMBER, BuildingType::CRYSTAL_MINE};
  // The scarcer currency's producer first.
  if (base.stock.crystalPrice < base.stock.woodPrice) std::swap(kinds[0], kinds[1]);
  for (BuildingType kind : kinds) {
    if (base.Count(kind) >= ProducersWanted(base.day)) continue;
    if (const auto site = map.ProducerSite(kind, base.castle, kProducerReach)) {
      wishes.push_back({BotAction::Kind::kBuild, kind, *site, 0});
    }
  }
  WishUpgrade(base, IsProducer, wishes);
  return wishes;
}

std::vector<BotAction> BotStrategy::DefenceWishes(const Base& base, const BotMap& map) {
  std::vector<BotAction> wishes;
  const auto site = map.DefenceSite(base.MostExposed(), base.defences);
  if (site) {
    int towers = 0;
    for (BuildingType t : kTowers) towers += base.Count(t);
    // The kind there is least of first, so every kind's strength is on the field; the others
    // after it, so a purse short of one currency still buys the tower the other pays for.
    std::array<BuildingType, kTowers.size()> kinds = kTowers;
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](BuildingType a, BuildingType b) { return base.Count(a) < base.Count(b); });
    for (BuildingType kind : kinds) {
      if (towers < TowersWanted(base.day)) wishes.push_back({BotAction::Kind::kBuild, kind, *site, 0});
    }
    if (base.Count(BuildingType::BARRACK) < BarracksWanted(base.day)) {
      wishes.push_back({BotAction::Kind::kBuild, BuildingType::BARRACK, *site, 0});
    }
  }
  WishUpgrade(base, IsDefence, wishes);
  return wishes;
}

void BotStrategy::WishUpgrade(const Base& base, bool (*inGroup)(BuildingType), std::vector<BotAction>& wishes) {
  std::optional<size_t> lowest;
  for (size_t i = 0; i < base.types.size(); ++i) {
    if (!inGroup(base.types[i]) || base.levels[i] >= LevelWanted(base.day)) continue;
    if (!lowest || base.levels[i] < base.levels[*lowest]) lowest = i;
  }
  if (lowest) wishes.push_back({BotAction::Kind::kUpgrade, base.types[*lowest], {}, *lowest});
}

bool BotStrategy::Affordable(const Base& base, const BotAction& action) {
  std::optional<MixedPrice> price;
  if (action.kind == BotAction::Kind::kBuild) price = base.buildPrice[static_cast<size_t>(action.type)];
  if (action.kind == BotAction::Kind::kUpgrade && action.building < base.upgradePrices->size()) {
    price = (*base.upgradePrices)[action.building];
  }
  return price && price->woodPrice <= base.stock.woodPrice && price->crystalPrice <= base.stock.crystalPrice;
}

}  // namespace nk
