#include "app/BotPilot.h"

#include <array>
#include <cstdio>
#include <limits>

#include "app/BotView.h"
#include "app/SimRunner.h"
#include "progression/TokenShop.h"

namespace nk {

namespace {

// Frames between two looks at the battlefield at night: a thumb's reaction time.
constexpr int kFightBeatFrames = 6;
// Zombies closer than this make the hero step back; it fires at those within kAimRange.
constexpr float kThreatRange = 1.8f;
constexpr float kAimRange = 8.0f;
// The hero is back at its post within this distance.
constexpr float kPostSlack = 1.0f;
// Frames between two corrections of the move stick while walking, and the progress that counts
// as not stuck over a second.
constexpr int kWalkBeatFrames = 3;
constexpr float kWalkProgress = 0.5f;
// Where the hero stands, relative to a point the interface covers, to bring the point onto open
// screen: just below the middle, above it (under a hint card), or to either side.
constexpr std::array<Vec2, 4> kViewpoints = {{{0.0f, 1.5f}, {0.0f, -2.5f}, {6.0f, 0.5f}, {-6.0f, 0.5f}}};

std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  return text;
}

std::string Point(Vec2 p) { return Number(p.x) + " " + Number(p.y); }

}  // namespace

BotPilot::BotPilot(SimRunner& runner, std::ostringstream& replies, BotView& view)
    : runner_(&runner), replies_(&replies), view_(&view) {}

std::string BotPilot::Run(std::string_view command) {
  runner_->Execute(command, 0);
  std::string printed = replies_->str();
  replies_->str("");
  replies_->clear();
  return printed;
}

bool BotPilot::Click(std::string_view control) { return Run("click " + std::string(control)).empty(); }

void BotPilot::Frames(int count) { runner_->RunFrames(count); }

void BotPilot::WalkTo(Vec2 target, float near, float seconds) {
  const int beats = static_cast<int>(seconds * 60.0f) / kWalkBeatFrames;
  Vec2 lastCheck = view_->Hero();
  for (int beat = 1; beat <= beats; ++beat) {
    const Vec2 away = target - view_->Hero();
    if (away.Length() < near) break;
    Stick("move", away.Normalized(), moveHeld_);
    Frames(kWalkBeatFrames - 1);
    if (beat % (60 / kWalkBeatFrames) != 0) continue;
    if (Vec2::Distance(view_->Hero(), lastCheck) < kWalkProgress) break;
    lastCheck = view_->Hero();
  }
  Release("move", moveHeld_);
}

bool BotPilot::Uncover(Vec2 point) {
  for (Vec2 viewpoint : kViewpoints) {
    if (!view_->IsUnderInterface(point)) return true;
    WalkTo(point + viewpoint, 0.5f, 6.0f);
  }
  return !view_->IsUnderInterface(point);
}

bool BotPilot::Tap(Vec2 point) { return Run("tap " + Point(point)).empty(); }

bool BotPilot::Build(BuildingType type, Vec2 point) {
  if (!Uncover(point)) return false;
  return Click("build." + std::string(ToString(type))) && Tap(point);
}

bool BotPilot::OpenPanel(Vec2 building) { return Uncover(building) && Tap(building); }

void BotPilot::ClosePanel(Vec2 away) {
  // The open panel would swallow later taps on the map behind it.
  if (!view_->IsUnderInterface(away)) Tap(away);
}

bool BotPilot::Upgrade(Vec2 building, Vec2 away) {
  if (!OpenPanel(building)) return false;
  const bool upgraded = Click("panel.upgrade");
  ClosePanel(away);
  return upgraded;
}

bool BotPilot::BuyUpgradeLine(Vec2 hall, Vec2 away, const std::string& line) {
  if (!OpenPanel(hall)) return false;
  const bool opened = Click("panel.upgrades");
  const bool bought = opened && Click("upgrades." + line);
  if (opened) Click("upgrades.close");
  ClosePanel(away);
  return bought;
}

void BotPilot::FinishAd() {
  Run("ad earned");
  Run("ad closed");
  Frames(1);
}

bool BotPilot::WatchOfferAd(const char* kind) {
  // An advertisement still loaded from an earlier request answers "not loading"; either way it is ready.
  Run(std::string("ad loaded ") + kind);
  Frames(1);
  if (!Click("ads.open")) return false;
  const bool shown = Click(std::string("ads.") + kind);
  if (shown) FinishAd();
  Click("ads.close");
  return shown;
}

bool BotPilot::WatchSecondChanceAd() {
  Run("ad loaded again");
  Frames(1);
  if (!Click("gameover.again")) return false;
  FinishAd();
  return true;
}

bool BotPilot::BuyWithTokens(int offer, const char* currency) {
  if (!Click("tokens.open")) return false;
  // The second page holds offers 5 to 9.
  if (offer >= TokenShop::kOffers / 2) Click("tokens.next");
  const bool bought = Click(std::string("tokens.") + currency + "." + std::to_string(offer));
  Click("tokens.close");
  return bought;
}

void BotPilot::FightBeat(Vec2 post) {
  const Vec2 hero = view_->Hero();
  Vec2 retreat;
  Vec2 nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  for (Vec2 zombie : view_->Zombies()) {
    const float distance = Vec2::Distance(zombie, hero);
    if (distance < kThreatRange) retreat += (hero - zombie).Normalized();
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = zombie;
    }
  }
  if (retreat.SqrLength() > 0.0f) {
    Stick("move", retreat.Normalized(), moveHeld_);
  } else if (Vec2::Distance(hero, post) > kPostSlack) {
    Stick("move", (post - hero).Normalized(), moveHeld_);
  } else {
    Release("move", moveHeld_);
  }
  if (nearestDistance < kAimRange) {
    Stick("aim", (nearest - hero).Normalized(), aimHeld_);
  } else {
    Release("aim", aimHeld_);
  }
  Frames(kFightBeatFrames);
}

void BotPilot::ReleaseSticks() {
  Release("move", moveHeld_);
  Release("aim", aimHeld_);
}

void BotPilot::Stick(const char* which, Vec2 direction, bool& held) {
  held = Run(std::string("stick ") + which + " " + Point(direction)).empty();
}

void BotPilot::Release(const char* which, bool& held) {
  if (!held) return;
  Run(std::string("stick release ") + which);
  held = false;
}

}  // namespace nk
