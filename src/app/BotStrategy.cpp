#include "app/BotStrategy.h"

#include <algorithm>
#include <array>
#include <limits>

#include "progression/TokenShop.h"

namespace nk {

namespace {

// Producers farther than this from the castle are hard to hold.
constexpr float kProducerReach = 18.0f;
// A building counts as guarded by the defences within this distance.
constexpr float kCoverRange = 5.0f;
constexpr int kMostProducers = 8;
// Producers of each kind the opening builds before any defence: the starting purse pays for two
// of each, and the hero alone holds the first night.
constexpr int kOpeningProducers = 2;
constexpr int kMostTowers = 40;
constexpr int kMostBarracks = 4;
// The great hall, which sells the permanent upgrades, is wanted from this day on: by then the
// nights pay enough essence for the first levels.
constexpr int kGreatHallDay = 4;
// Towers also gather on the way in from each spawn point, this far out from the castle, so the
// zombies meet them before they reach the walls.
constexpr float kFrontDistance = 6.5f;
// A building under this share of its health is repaired (upgraded) before anything else.
constexpr float kRepairBelow = 0.5f;
// The permanent upgrades a player saves essence for, as steps of (line, level to reach), in order.
// The hero's damage doubles at levels 5 and 15 (and 30), so its first steps end there: twelve times
// the arrow for 110 essence; weaker zombies then help every tower and wall; the daybreak repair
// keeps the level-7 buildings, which no upgrade can mend any more, standing.
struct UpgradeStep {
  const char* line;
  int level;
};
constexpr std::array<UpgradeStep, 9> kUpgradeSteps = {{{"playerDmg", 5},
                                                       {"zombieHp", 5},
                                                       {"playerDmg", 15},
                                                       {"zombieHp", 10},
                                                       {"buildingHeal", 22},
                                                       {"playerDmg", 30},
                                                       {"atkSpeed", 20},
                                                       {"slow", 15},
                                                       {"playerDmg", 50}}};
constexpr std::array<BuildingType, 3> kTowers = {BuildingType::BALLISTA_TOWER, BuildingType::CANNON_TOWER,
                                                 BuildingType::WIZARD_TOWER};
// How many of each tower kind the mix holds per share (same order as kTowers). Crystal runs short
// on every map while wood piles up, and the ballista is paid for mostly in wood and does the most
// damage a second for the crystal it costs, so it gets the largest share.
constexpr std::array<int, 3> kTowerShares = {2, 1, 1};
// Wood above this, and above kWoodAhead times the crystal, is plenty: the lumber mills are then
// neither built, upgraded nor repaired (their upgrades cost mostly crystal) until it runs down.
constexpr int kWoodPlenty = 5000;
constexpr int kWoodAhead = 3;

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
  std::vector<float> healthShare;
  const std::vector<std::optional<MixedPrice>>* upgradePrices = nullptr;
  Vec2 castle;
  std::vector<Vec2> defences;
  std::vector<Vec2> guarded;  // the castle first, then the producers
  std::vector<Vec2> fronts;   // on the way in from each spawn point

  // The guarded buildings and fronts, those with the fewest defences around them first; the
  // castle wins a tie.
  std::vector<Vec2> ByExposure() const {
    std::vector<Vec2> places = guarded;
    places.insert(places.end(), fronts.begin(), fronts.end());
    const auto cover = [&](Vec2 g) {
      int n = 0;
      for (Vec2 d : defences) n += Vec2::Distance(d, g) < kCoverRange ? 1 : 0;
      return n;
    };
    std::stable_sort(places.begin(), places.end(), [&](Vec2 a, Vec2 b) { return cover(a) < cover(b); });
    return places;
  }

  Base(const nlohmann::json& state, const std::vector<std::optional<MixedPrice>>& upgrades, const BotMap& map) {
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
      const float most = b.value("maxHealth", 0.0f);
      healthShare.push_back(most > 0.0f ? b.value("health", 0.0f) / most : 1.0f);
      ++count[static_cast<size_t>(t)];
      if (t == BuildingType::CASTLE) castle = CentreOfTiles(b);
      if (IsDefence(t)) defences.push_back(CentreOfTiles(b));
    }
    guarded.push_back(castle);
    for (size_t i = 0; i < types.size(); ++i) {
      if (IsProducer(types[i])) guarded.push_back(CentreOfTiles(state.at("buildings").at(i)));
    }
    for (Vec2 spawn : map.spawnPoints()) {
      const Vec2 way = spawn - castle;
      if (way.Length() > kFrontDistance) fronts.push_back(castle + way.Normalized() * kFrontDistance);
    }
  }
  int Count(BuildingType t) const { return count[static_cast<size_t>(t)]; }
  bool WoodPlenty() const {
    return stock.woodPrice > kWoodPlenty && stock.woodPrice > kWoodAhead * stock.crystalPrice;
  }
  // The level the bot raises a building of kind `t` to today.
  int LevelFor(BuildingType t) const {
    // Crystal mines are raised mostly with wood, which piles up while crystal runs short: they go
    // to the top as soon as the purse allows.
    if (t == BuildingType::CRYSTAL_MINE) return 7;
    if (t == BuildingType::LUMBER && WoodPlenty()) return 0;
    // A lumber mill's upgrades cost mostly crystal: while crystal is the scarcer, mills stay as
    // they are (and are not mended by upgrading).
    if (t == BuildingType::LUMBER && stock.crystalPrice < stock.woodPrice) return 0;
    return LevelWanted(day);
  }
};

int BotStrategy::ProducersWanted(int day) { return std::min(kMostProducers, 2 + day / 3); }
int BotStrategy::TowersWanted(int day) { return std::min(kMostTowers, 1 + day); }
int BotStrategy::BarracksWanted(int day) { return day < 3 ? 0 : std::min(kMostBarracks, 1 + (day - 3) / 6); }
int BotStrategy::LevelWanted(int day) { return std::min(7, 1 + day / 3); }

BotAction BotStrategy::Next(const nlohmann::json& state, const std::vector<std::optional<MixedPrice>>& upgradePrices,
                            const BotMap& map) {
  const Base base(state, upgradePrices, map);
  if (const auto repair = RepairWish(base); repair && Affordable(base, *repair)) return *repair;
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
    if (kind == BuildingType::LUMBER && base.WoodPlenty()) continue;
    if (const auto site = map.ProducerSite(kind, base.castle, kProducerReach)) {
      wishes.push_back({BotAction::Kind::kBuild, kind, *site, 0});
    }
  }
  WishUpgrade(base, IsProducer, wishes);
  return wishes;
}

std::vector<BotAction> BotStrategy::DefenceWishes(const Base& base, const BotMap& map) {
  std::vector<BotAction> wishes;
  if (base.day >= kGreatHallDay && base.Count(BuildingType::GREAT_HALL) == 0) {
    const int size = map.FootprintOf(BuildingType::GREAT_HALL);
    if (const auto hall = map.DefenceSite(base.castle, base.defences, size)) {
      wishes.push_back({BotAction::Kind::kBuild, BuildingType::GREAT_HALL, *hall, 0});
    }
  }
  // The most exposed place that still has room; a crowded one gives way to the next.
  std::optional<BotSite> site;
  for (Vec2 place : base.ByExposure()) {
    site = map.DefenceSite(place, base.defences, map.FootprintOf(BuildingType::BALLISTA_TOWER));
    if (site) break;
  }
  if (site) {
    int towers = 0;
    for (BuildingType t : kTowers) towers += base.Count(t);
    // The kind furthest below its share first, so every kind's strength is on the field; the
    // others after it, so a purse short of one currency still buys the tower the other pays for.
    std::array<size_t, kTowers.size()> kinds = {0, 1, 2};
    // count / share compared without dividing
    std::stable_sort(kinds.begin(), kinds.end(), [&](size_t a, size_t b) {
      return base.Count(kTowers[a]) * kTowerShares[b] < base.Count(kTowers[b]) * kTowerShares[a];
    });
    for (size_t kind : kinds) {
      if (towers < TowersWanted(base.day)) wishes.push_back({BotAction::Kind::kBuild, kTowers[kind], *site, 0});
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
    const int wanted = base.LevelFor(base.types[i]);
    if (!inGroup(base.types[i]) || base.levels[i] >= wanted) continue;
    if (!lowest || base.levels[i] < base.levels[*lowest]) lowest = i;
  }
  if (lowest) wishes.push_back({BotAction::Kind::kUpgrade, base.types[*lowest], {}, *lowest});
}

std::optional<BotAction> BotStrategy::RepairWish(const Base& base) {
  std::optional<size_t> worst;
  for (size_t i = 0; i < base.types.size(); ++i) {
    const bool upgradable = i < base.upgradePrices->size() && (*base.upgradePrices)[i].has_value();
    if (!upgradable || base.healthShare[i] >= kRepairBelow || base.LevelFor(base.types[i]) == 0) continue;
    if (!worst || base.healthShare[i] < base.healthShare[*worst]) worst = i;
  }
  if (!worst) return std::nullopt;
  return BotAction{BotAction::Kind::kUpgrade, base.types[*worst], {}, *worst};
}

std::optional<std::string> BotStrategy::UpgradeLineToBuy(const nlohmann::json& state) {
  if (!state.contains("upgrades")) return std::nullopt;
  const float essence = state.value("essence", 0.0f);
  for (const UpgradeStep& step : kUpgradeSteps) {
    const nlohmann::json& line = state.at("upgrades").at(step.line);
    const int level = line.at("level").get<int>();
    if (level >= std::min(step.level, line.at("maxLevel").get<int>())) continue;
    // Save for the step most wanted rather than spend on a cheaper one.
    if (line.at("price").get<float>() > essence) return std::nullopt;
    return std::string(step.line);
  }
  return std::nullopt;
}

std::optional<int> BotStrategy::TokenOfferToBuy(const nlohmann::json& state) {
  const int tokens = state.value("tokens", 0);
  const std::vector<TokenItem> offers = TokenShop::Offers();
  std::optional<int> best;
  for (size_t i = 0; i < offers.size(); ++i) {
    if (offers[i].price >= tokens) continue;
    if (!best || offers[i].value > offers[static_cast<size_t>(*best)].value) best = static_cast<int>(i);
  }
  return best;
}

const char* BotStrategy::ScarcerCurrency(const nlohmann::json& state) {
  return state.value("crystal", 0) < state.value("wood", 0) ? "crystal" : "wood";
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
