/*
 * Animates a pickup through a routine that advances its own clock and has Show derive height and
 * opacity from it each frame.
 */
#include "buildings/ResourceAnim.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace nk {

void ResourceAnim::OnStart() {
  sr = GetComponent<SpriteRenderer>();
  if (Text* label = text.Get()) label->text = "+" + std::to_string(value);
  // Started last, because Show reads the sprite reference fetched above.
  StartRoutine(FadeOut());
}

Routine ResourceAnim::FadeOut() {
  float t = 0.0f;
  do {
    t += Time::deltaTime();
    Show(t);
    co_await NextFrame{};
  } while (kDuration > t);
}

void ResourceAnim::Show(float t) {
  // At a quarter of the duration the height is 0.75 and the opacity 0.75; the height stops at the
  // top if a frame overshoots.
  const float h = kStartHeight + (kEndHeight - kStartHeight) * std::min(t / kDuration, 1.0f);
  transform().SetLocalPosition({0.0f, h});
  const float alpha = 1.0f - t / kDuration;
  if (SpriteRenderer* icon = sr.Get()) icon->color.a = alpha;
  if (Text* label = text.Get()) label->color = {1.0f, 1.0f, 1.0f, alpha};
}

}  // namespace nk
