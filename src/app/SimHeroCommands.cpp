// The sim's view of the hero: its place and health in the state object, the two sticks driven
// through the real interface input path (a touch pressed on the stick and dragged), and hurting
// the hero through its own damage operation.
#include <string>

#include "app/SimGame.h"
#include "app/SimReports.h"
#include "app/SimRunner.h"
#include "hero/Joystick.h"
#include "hero/PlayerHp.h"
#include "hero/PlayerMovement.h"
#include "hero/ShooterJoystick.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace nk {

namespace {

using Command = SimRunner::Command;

// The fingers that hold the sticks: touch ids of their own, so the mouse pointer of `tap`,
// `press` and `click` stays free and both sticks can be held at once.
constexpr int kMoveTouch = 11;
constexpr int kAimTouch = 12;

struct StickChoice {
  Joystick* stick = nullptr;
  int touch = 0;
  std::string error;
};

StickChoice FindStick(const std::string& which) {
  if (which != "move" && which != "aim") return {nullptr, 0, "the stick is move or aim, not " + which};
  const PlayerMovement* hero = Engine::current().scene().FindObjectOfType<PlayerMovement>();
  if (hero == nullptr) return {nullptr, 0, "this scene has no hero"};
  const bool move = which == "move";
  Joystick* stick = move ? hero->joystick.Get() : static_cast<Joystick*>(hero->shooterJoystick.Get());
  if (stick == nullptr) return {nullptr, 0, "the hero has no " + which + " stick"};
  if (!stick->gameObject().activeInHierarchy()) return {nullptr, 0, "the " + which + " stick is hidden"};
  return {stick, move ? kMoveTouch : kAimTouch, ""};
}

bool InStickRange(const std::string& text, float& value) {
  return SimRunner::ParseFloat(text, value) && value >= -1.0f && value <= 1.0f;
}

std::string Deflect(SimRunner& runner, const Command& c) {
  Vec2 d;
  if (c.words.size() != 4 || !InStickRange(c.words[2], d.x) || !InStickRange(c.words[3], d.y)) {
    return "usage: stick move|aim DX DY, each in -1..1";
  }
  const StickChoice choice = FindStick(c.words[1]);
  if (choice.stick == nullptr) return choice.error;
  if (!choice.stick->heldByPointer()) {
    const Vec2 centre = choice.stick->ScreenPointFor(Vec2{});
    Input::PointerMove(choice.touch, centre);
    Input::PointerDown(choice.touch, centre);
    runner.RunFrames(1);
  }
  Input::PointerMove(choice.touch, choice.stick->ScreenPointFor(d));
  runner.RunFrames(1);
  return "";
}

std::string Release(SimRunner& runner, const Command& c) {
  if (c.words.size() != 3) return "usage: stick release move|aim";
  const StickChoice choice = FindStick(c.words[2]);
  if (choice.stick == nullptr) return choice.error;
  Input::PointerUp(choice.touch, choice.stick->ScreenPointFor(choice.stick->input));
  runner.RunFrames(1);
  return "";
}

std::string HurtHero(const Command& c) {
  float amount = 0.0f;
  if (c.words.size() != 3 || !SimRunner::ParseHurt(c.words[2], amount)) {
    return "usage: hurt hero N (|N| ≤ 1000000)";
  }
  PlayerHp* hero = PlayerHp::_instance;
  if (hero == nullptr) return "no hero in this scene";
  hero->TakeDamage(amount);
  return "";
}

void ReportHero(nlohmann::json& s) {
  const PlayerHp* hero = PlayerHp::_instance;
  if (hero == nullptr) return;
  const Vec2 at = hero->transform().position();
  s["hero"] = {{"x", at.x},         {"y", at.y},
               {"hp", hero->hp},    {"maxHp", hero->maxHp},
               {"invincible", hero->isInvincible}, {"visible", hero->gameObject().activeInHierarchy()}};
}

}  // namespace

void AddHeroCommands(SimRunner& runner, SimReports& reports) {
  reports.AddStateSection(ReportHero);
  const auto deflect = [&runner](const Command& c) { return Deflect(runner, c); };
  runner.AddSubcommand("stick", "move", deflect);
  runner.AddSubcommand("stick", "aim", deflect);
  runner.AddSubcommand("stick", "release", [&runner](const Command& c) { return Release(runner, c); });
  runner.AddSubcommand("hurt", "hero", HurtHero);
}

}  // namespace nk
