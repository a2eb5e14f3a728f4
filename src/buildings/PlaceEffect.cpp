/*
 * Steps through numbered sprites by elapsed time, restarting from frame 0 whenever the object is
 * enabled.
 */
#include "buildings/PlaceEffect.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace nk {

void PlaceEffect::OnEnable() {
  elapsed_ = 0.0f;
  ShowFrame(0);
}

void PlaceEffect::OnFrame() {
  elapsed_ += Time::deltaTime();
  if (elapsed_ >= duration) {
    gameObject().SetActive(false);
    return;
  }
  // With 4 frames over 0.6 s, 0.35 s gives frame 2. The return above also keeps a zero duration
  // from dividing here.
  ShowFrame(static_cast<int>(elapsed_ / duration * static_cast<float>(frameCount)));
}

void PlaceEffect::ShowFrame(int frame) {
  if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) {
    sprite->sprite = spritePrefix + "." + std::to_string(std::clamp(frame, 0, frameCount - 1));
  }
}

}  // namespace nk
