#pragma once
// The warning before nightfall: in the last `warningSeconds` of play before the night (counted
// at the clock's current speed) it shows its object with "Night in N s", and hides it otherwise.
// It changes nothing in the clock.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace nk {

class Text;

class DuskWarning : public Behaviour<DuskWarning> {
 public:
  float warningSeconds = 30.0f;
  Ref<GameObject> shownObject;  // the warning's plate
  Ref<Text> text;

  void OnFrame() override;

  // Whether nightfall is this close (false at night and while the clock is held).
  static bool Near(float warningSeconds);

 private:
  int shownSeconds_ = -1;
};

}  // namespace nk
