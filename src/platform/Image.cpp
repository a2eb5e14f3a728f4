#include "platform/Image.h"

namespace nk {

void Image::SetFillAmount(float amount) {
  // NaN (a division by a zero maximum) reads as empty rather than poisoning the renderer.
  fillAmount_ = amount == amount ? math::Clamp01(amount) : 0.0f;
}

}  // namespace nk
