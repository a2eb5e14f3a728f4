#pragma once
// The built-in player's hands: everything it does goes through the sim's commands, the same
// input path a thumb on the screen takes (the sticks, taps on the map, clicks on controls).
#include <sstream>
#include <string>
#include <string_view>

#include "core/BuildingType.h"
#include "platform/Math.h"

namespace nk {

class SimRunner;
class BotView;

class BotPilot {
 public:
  // `replies` is the stream the runner prints to; the pilot reads and empties it.
  BotPilot(SimRunner& runner, std::ostringstream& replies, BotView& view);

  // Runs one sim command; answers what it printed.
  std::string Run(std::string_view command);
  // Clicks a control; false when it was not there or not usable.
  bool Click(std::string_view control);
  void Frames(int count);

  // Walks the hero toward `target` until within `near`, stuck, or `seconds` have passed.
  void WalkTo(Vec2 target, float near, float seconds);
  // Starts placing a `type` and taps `point` (walking over first if the interface covers it).
  // False when the point stays covered or the build mode does not open.
  bool Build(BuildingType type, Vec2 point);
  // Taps `building`, clicks the panel's upgrade and closes the panel with a tap at `away`.
  bool Upgrade(Vec2 building, Vec2 away);
  // Taps the great hall at `hall`, opens the upgrade window from its panel, buys one level of
  // `line` (an upgrade's sim name) and closes both with a tap at `away`.
  bool BuyUpgradeLine(Vec2 hall, Vec2 away, const std::string& line);
  // Opens the advertisement offers, watches the `kind` ("wood" or "crystal") advertisement to
  // its reward and closes the offers. The stand-in service loads and reports as the script says.
  bool WatchOfferAd(const char* kind);
  // On the game-over window of a dead hero: watches the second-chance advertisement.
  bool WatchSecondChanceAd();
  // Buys token exchange offer `offer` (0 to 9) paid out in `currency`, from the token badge.
  bool BuyWithTokens(int offer, const char* currency);
  // One beat of the night: step out of reach of close zombies or back to `post`, and aim at the
  // nearest zombie in range (the aim stick fires while held).
  void FightBeat(Vec2 post);
  void ReleaseSticks();

 private:
  // Brings `point` out from under the interface by walking the hero close to it.
  bool Uncover(Vec2 point);
  // Taps a building to open its panel; false when the point stays covered.
  bool OpenPanel(Vec2 building);
  // Closes an open panel with a tap on open map at `away`.
  void ClosePanel(Vec2 away);
  // The stand-in advertisement on screen reports its reward, then its close.
  void FinishAd();
  bool Tap(Vec2 point);
  void Stick(const char* which, Vec2 direction, bool& held);
  void Release(const char* which, bool& held);

  SimRunner* runner_;
  std::ostringstream* replies_;
  BotView* view_;
  bool moveHeld_ = false;
  bool aimHeld_ = false;
};

}  // namespace nk
