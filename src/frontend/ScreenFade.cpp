/*
 * Restarts an unscaled clock at each enabling and derives the Image's alpha from it, so a
 * reactivated object fades again; non-positive `seconds` hides it on the first frame.
 */
#include "frontend/ScreenFade.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace nk {

void ScreenFade::OnEnable() { elapsed_ = 0.0f; }

void ScreenFade::OnFrame() {
  elapsed_ += Time::unscaledDeltaTime();
  const float left = seconds > 0.0f ? 1.0f - elapsed_ / seconds : 0.0f;
  if (Image* image = GetComponent<Image>()) image->color.a = math::Clamp01(left);
  if (left <= 0.0f) gameObject().SetActive(false);
}

}  // namespace nk
