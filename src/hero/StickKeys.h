#pragma once
// Lets a desktop player walk with W A S D or the arrow keys: held keys deflect the move stick on
// the same object, exactly as a finger dragging it would, and letting them go releases it. A
// finger or the mouse on the stick takes precedence. Keys count only while the run is played
// (not over, not paused), when the stick itself could be reached.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Joystick;

class StickKeys : public Behaviour<StickKeys> {
 public:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  // The unit direction of the held keys, or (0, 0).
  static Vec2 HeldDirection();

 private:
  void LetGo(Joystick& stick);

  Ref<Joystick> stick_{};     // the stick on the same object, looked up once
  bool deflecting_ = false;  // the keys, not a pointer, moved the stick last
};

}  // namespace nk
