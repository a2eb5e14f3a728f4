#pragma once
// The pickup above a producer: an icon and a "+N" label that rise from 0.5 to 1.5 units above
// the building and fade out over one second. The routine leaves it transparent; the template's
// timed self-removal takes it away.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace nk {

class SpriteRenderer;
class Text;

class ResourceAnim : public Behaviour<ResourceAnim> {
 public:
  static constexpr float kDuration = 1.0f;
  static constexpr float kStartHeight = 0.5f;
  static constexpr float kEndHeight = 1.5f;

  Ref<SpriteRenderer> sr;
  int32_t value = 0;
  Ref<Text> text;

  void OnStart() override;

 private:
  Routine FadeOut();
  void Show(float t);
};

}  // namespace nk
