#pragma once
// One beam of a wizard tower: the zombie it is tied to and the line drawn from the muzzle to it.
// A beam keeps its zombie from volley to volley until it is tied to another or the zombie is gone.
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Enemy;
class LineRenderer;

struct Laser {
  Ref<Enemy> target{};
  Ref<LineRenderer> lr{};

  // Ties the beam to `zombie`, drawn from `muzzle`.
  void Tie(Enemy& zombie, Vec2 muzzle);
  // Per frame: the line's far end follows the zombie; a beam without one is hidden. The line's
  // opacity wavers so the beam reads as crackling energy rather than a static stroke.
  void Follow(double time);

 private:
  static float Flicker(double time);
};

}  // namespace nk
