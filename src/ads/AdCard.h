#pragma once
// The full-screen card of the simulated advertising service: the game's own stand-in
// advertisement, shown while an advertisement plays, with the seconds left until the reward. The
// close control appears once the reward is earned; until then a smaller skip control closes the
// card early, without the reward. The card runs the service's clock in real time, so a paused
// game (time scale 0) still counts down.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class AdCard : public Behaviour<AdCard> {
 public:
  Ref<GameObject> card;
  Ref<Text> countdownText;
  Ref<GameObject> closeControl;
  Ref<GameObject> skipControl;

  void OnFrame() override;
  // What both controls do: close the advertisement on screen.
  static void Close();

 private:
  void ShowProgress(bool earned, float secondsLeft);
};

}  // namespace nk
