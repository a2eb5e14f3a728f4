#include "buildings/Laser.h"

#include <cmath>
#include <limits>

#include "enemies/Enemy.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Transform.h"

namespace nk {

namespace {

// Two unrelated sines give an irregular flicker between these opacities.
constexpr float kMinOpacity = 0.55f;
constexpr float kFlickerA = 37.0f;  // radians per second
constexpr float kFlickerB = 23.0f;

}  // namespace

void Laser::Tie(Enemy& zombie, Vec2 muzzle) {
  target = &zombie;
  if (LineRenderer* line = lr.Get()) {
    line->shown = true;
    line->SetPosition(0, muzzle);
    line->SetPosition(1, zombie.transform().position());
  }
}

void Laser::Follow(double time) {
  LineRenderer* line = lr.Get();
  if (line == nullptr) return;
  Enemy* zombie = target.Get();
  if (zombie == nullptr) {
    line->shown = false;
    return;
  }
  line->SetPosition(1, zombie->transform().position());
  line->color.a = Flicker(time);
}

float Laser::Flicker(double time) {
  // Every beam of every tower wavers alike, so the opacity is worked out once per frame time.
  static double at = std::numeric_limits<double>::quiet_NaN();
  static float opacity = 0.0f;
  if (time != at) {
    at = time;
    const float wave = 0.5f * static_cast<float>(std::sin(time * kFlickerA) * std::sin(time * kFlickerB + 1.0) + 1.0);
    opacity = kMinOpacity + (1.0f - kMinOpacity) * wave;
  }
  return opacity;
}

}  // namespace nk
