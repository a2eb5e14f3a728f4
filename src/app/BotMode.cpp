#include "app/BotMode.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameRuntime.h"
#include "app/SimGame.h"
#include "enemies/EnemySpawner.h"
#include "frontend/MenuManager.h"
#include "platform/Engine.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace nk {

namespace {

using nlohmann::json;

constexpr int kLoadFrames = 600;   // the stage has ten seconds to load
constexpr int kSettleFrames = 60;  // the stage's opening fade
constexpr int kIdleFrames = 60;    // a second between two looks at the purse by day
constexpr float kHomeSeconds = 4.0f;
constexpr int kAdsADay = 2;
constexpr float kHomeSlack = 1.0f;
// The hero's post: just below the castle's walls, where the towers cover it.
constexpr Vec2 kPostOffset{0.0f, -2.4f};
// Where the open panel is closed with a tap: below the building, away from the panel above it.
constexpr Vec2 kPanelAway{0.0f, -2.0f};

// Every this many fight beats (a tenth of a second each) the bot looks at its buildings' health.
constexpr int kHealthLookBeats = 20;
// A building the night took at least this share of its full health from counts as badly hurt.
// What it took is measured from its health at dusk: one already worn from earlier nights (a
// daybreak repairs only part of the damage) is not hurt by a night that leaves it alone.
constexpr float kBadlyHurt = 0.5f;

// A share of its full health per building, by its tiles.
using HealthShares = std::map<json, float>;

float ShareOf(const json& building) {
  const float most = building.value("maxHealth", 0.0f);
  return most > 0.0f ? building.value("health", 0.0f) / most : 1.0f;
}

// Keeps the lowest share each building has shown tonight.
void NoteHealth(const json& buildings, HealthShares& lowest) {
  for (const json& b : buildings) {
    const float share = ShareOf(b);
    const auto [seen, fresh] = lowest.emplace(b.at("tiles"), share);
    if (!fresh) seen->second = std::min(seen->second, share);
  }
}

// The kinds of the buildings of `standing` from which the night took at least half their health,
// against their health in `dusk`.
std::vector<std::string> BadlyHurt(const json& dusk, const json& standing, const HealthShares& lowest) {
  HealthShares atDusk;
  for (const json& b : dusk) atDusk.emplace(b.at("tiles"), ShareOf(b));
  std::vector<std::string> hurt;
  for (const json& b : standing) {
    const auto seen = lowest.find(b.at("tiles"));
    const auto start = atDusk.find(b.at("tiles"));
    if (seen == lowest.end() || start == atDusk.end()) continue;
    if (start->second - seen->second >= kBadlyHurt) hurt.push_back(b.at("type").get<std::string>());
  }
  return hurt;
}

// The centre of the building's lowest cell: the one its health bar and panel do not cover.
Vec2 LowestCell(const json& building) {
  const json* lowest = nullptr;
  for (const json& t : building.at("tiles")) {
    if (lowest == nullptr || t.at(1).get<float>() < lowest->at(1).get<float>()) lowest = &t;
  }
  if (lowest == nullptr) return {building.at("x").get<float>(), building.at("y").get<float>()};
  return Vec2{lowest->at(0).get<float>(), lowest->at(1).get<float>()} + Vec2{0.5f, 0.5f};
}

std::optional<json> GreatHall(const json& buildings) {
  for (const json& b : buildings) {
    if (b.at("type") == "GREAT_HALL") return b;
  }
  return std::nullopt;
}

// The kinds of the buildings of `before` that are missing from `after` (both in placement order,
// so the survivors keep their order).
std::vector<std::string> Fallen(const json& before, const json& after) {
  std::vector<std::string> fell;
  size_t kept = 0;
  for (const json& b : before) {
    const bool stands = kept < after.size() && after.at(kept).at("tiles") == b.at("tiles");
    if (stands) {
      ++kept;
    } else {
      fell.push_back(b.at("type").get<std::string>());
    }
  }
  return fell;
}

}  // namespace

BotMode::BotMode(Engine& engine, std::ostream& out, const BotOptions& options, uint64_t seed)
    : engine_(&engine),
      out_(&out),
      options_(options),
      seed_(seed),
      runner_(engine, replies_),
      reports_(runner_),
      view_(reports_),
      pilot_(runner_, replies_, view_) {
  AddGameCommands(runner_, reports_);
}

int BotMode::Run() {
  if (!StartStage()) {
    Fail("the stage did not start");
    return 1;
  }
  if (!PlaceCastle()) {
    Fail("no place for the castle");
    return 1;
  }
  pilot_.Click("tutorial.resources");
  bool quiet = true;
  for (int played = 0; played < options_.days && !view_.IsGameOver(); ++played) {
    const int day = view_.Day();
    PlayDay(quiet);
    const NightLosses losses = view_.IsGameOver() ? NightLosses{} : PlayNight();
    quiet = losses.fell.empty();
    *out_ << report_.DayLine(view_.State(), day, !view_.IsGameOver(), losses).dump() << '\n' << std::flush;
    pilot_.Click("tutorial.night");
  }
  *out_ << report_.Summary(view_.State(), options_.stage, seed_).dump() << '\n' << std::flush;
  return 0;
}

void BotMode::ReachStageCard() {
  // A first launch in this data folder meets the privacy terms.
  pilot_.Click("privacy.accept");
  // Balance runs need every stage, not only those this data folder has reached by play.
  const int stage = options_.stage;
  if (!MenuManager::IsUnlocked(stage)) engine_->store().SetInt(EnemySpawner::UnlockKey(stage - 1), 1);
  pilot_.Frames(1);  // the menu reads the locks every frame
  if (stage >= 3) pilot_.Click("menu.next");
}

bool BotMode::StartStage() {
  ReachStageCard();
  if (!pilot_.Click("menu.new." + std::to_string(options_.stage))) return false;
  for (int i = 0; i < kLoadFrames && !view_.InStage(); ++i) pilot_.Frames(1);
  if (!view_.InStage()) return false;
  pilot_.Frames(kSettleFrames);
  // The tutorial's first card shows only on the first run in this data folder.
  pilot_.Click("tutorial.move");
  const json map = json::parse(pilot_.Run("map"), nullptr, false);
  if (map.is_discarded() || !map.contains("map")) return false;
  map_.emplace(map.at("map"));
  return true;
}

bool BotMode::PlaceCastle() {
  const auto site = map_->CastleSite();
  if (!site) return false;
  castle_ = BotMap::Centre(*site, map_->FootprintOf(BuildingType::CASTLE));
  pilot_.Build(BuildingType::CASTLE, castle_);
  return view_.State().value("castlePlaced", false);
}

void BotMode::PlayDay(bool quiet) {
  Morning();
  bool hurried = false;
  while (!view_.IsNight() && !view_.IsGameOver()) {
    if (Act()) continue;
    pilot_.WalkTo(Post(), kHomeSlack, kHomeSeconds);
    // The base has all it wants today and the last night cost nothing: hurry the day along.
    if (quiet && strategy_.Content() && !hurried) hurried = pilot_.Click("speed");
    pilot_.Frames(kIdleFrames);
  }
}

NightLosses BotMode::PlayNight() {
  const json before = view_.State().at("buildings");
  HealthShares lowest;
  int beats = 0;
  for (;;) {
    while (view_.IsNight() && !view_.IsGameOver()) {
      pilot_.FightBeat(Post());
      if (++beats % kHealthLookBeats == 0) NoteHealth(view_.State().at("buildings"), lowest);
    }
    pilot_.ReleaseSticks();
    if (!view_.IsGameOver() || !HeroDied() || !pilot_.WatchSecondChanceAd() || view_.IsGameOver()) break;
  }
  const json after = view_.State().at("buildings");
  return {Fallen(before, after), BadlyHurt(before, after, lowest)};
}

bool BotMode::HeroDied() const {
  const json state = view_.State();
  return state.contains("hero") && state.at("hero").value("hp", 1.0f) <= 0.0f &&
         !state.value("usedSecondChance", true);
}

void BotMode::Morning() {
  if (view_.IsGameOver()) return;
  // A decent player watches two offers a day (each pays the day number times 150), each time
  // the one of the currency the base is shorter of.
  for (int watched = 0; watched < kAdsADay; ++watched) pilot_.WatchOfferAd(BotStrategy::ScarcerCurrency(view_.State()));
  const json state = view_.State();
  if (const auto offer = BotStrategy::TokenOfferToBuy(state)) {
    pilot_.BuyWithTokens(*offer, BotStrategy::ScarcerCurrency(state));
  }
  BuyPermanentUpgrades();
}

void BotMode::BuyPermanentUpgrades() {
  for (;;) {
    const json state = view_.State();
    const auto line = BotStrategy::UpgradeLineToBuy(state);
    const auto hall = GreatHall(state.at("buildings"));
    if (!line || !hall) return;
    const Vec2 at = LowestCell(*hall);
    const int before = state.at("upgrades").at(*line).at("level").get<int>();
    pilot_.BuyUpgradeLine(at, map_->FreeCellNear(at + kPanelAway).value_or(Post()), *line);
    if (view_.State().at("upgrades").at(*line).at("level").get<int>() <= before) return;
  }
}

bool BotMode::Act() {
  const json state = view_.State();
  const json& buildings = state.at("buildings");
  map_->SetBuildings(buildings);
  const BotAction action = strategy_.Next(state, view_.UpgradePrices(), *map_);
  if (action.kind == BotAction::Kind::kNone) return false;
  // A step that did not take costs a second, so a stubborn one cannot hold the day still.
  if (!Carry(action, buildings)) pilot_.Frames(kIdleFrames);
  return true;
}

bool BotMode::Carry(const BotAction& action, const json& buildings) {
  if (action.kind == BotAction::Kind::kBuild) {
    pilot_.Build(action.type, BotMap::Centre(action.site, map_->FootprintOf(action.type)));
    if (view_.State().at("buildings").size() > buildings.size()) return true;
    map_->Refuse(action.site);
    return false;
  }
  const json& building = buildings.at(action.building);
  const Vec2 at = LowestCell(building);
  pilot_.Upgrade(at, map_->FreeCellNear(at + kPanelAway).value_or(Post()));
  const json now = view_.State().at("buildings");
  return action.building < now.size() && now.at(action.building).at("level") > building.at("level");
}

Vec2 BotMode::Post() const { return castle_ + kPostOffset; }

void BotMode::Fail(const char* why) { *out_ << json{{"error", why}}.dump() << '\n' << std::flush; }

int RunBot(RuntimeOptions runtime, const BotOptions& options, std::ostream& out) {
  runtime.headless = true;
  Log::SetQuiet(true);
  if (options.runs <= 1) {
    GameRuntime game(runtime);
    game.Boot();
    return BotMode(game.engine(), out, options, runtime.seed).Run();
  }
  const std::filesystem::path home = runtime.DataFolder();
  const uint64_t first = runtime.seed;
  int status = 0;
  for (int run = 0; run < options.runs; ++run) {
    runtime.seed = first + static_cast<uint64_t>(run);
    // Every run starts as a new player's would: its own folder, emptied first.
    runtime.dataDir = home / ("bot-run-" + std::to_string(runtime.seed));
    std::error_code ignored;
    std::filesystem::remove_all(runtime.dataDir, ignored);
    GameRuntime game(runtime);
    game.Boot();
    status = std::max(status, BotMode(game.engine(), out, options, runtime.seed).Run());
  }
  return status;
}

}  // namespace nk
