#include "app/BotPilot.h"

#include <array>
#include <cstdio>
#include <limits>

#include "app/BotView.h"
#include "app/SimRunner.h"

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

bool BotPilot::Upgrade(Vec2 building, Vec2 away) {
  if (!Uncover(building) || !Tap(building)) return false;
  const bool upgraded = Click("panel.upgrade");
  // The open panel would swallow later taps on the map behind it.
  if (!view_->IsUnderInterface(away)) Tap(away);
  return upgraded;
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
