#pragma once
// The move stick as the stage places it: a Joystick whose background stays where it was put.
#include <memory>

#include "hero/Joystick.h"

namespace nk {

class FixedJoystick : public Joystick {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<FixedJoystick>(*this); }
  void CloneOver(Component& spare) const override { Recast<FixedJoystick>(spare, *this); }
};

}  // namespace nk
