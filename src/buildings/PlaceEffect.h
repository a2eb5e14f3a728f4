#pragma once
// The burst played where a building is placed or upgraded. Showing its object plays the frames
// once from the start; it then hides its object again, so every later show replays it.
#include <string>

#include "platform/Component.h"

namespace nk {

class SpriteRenderer;

class PlaceEffect : public Behaviour<PlaceEffect> {
 public:
  std::string spritePrefix = "fx.place";  // frames prefix.0 … prefix.<frameCount − 1>
  int frameCount = 4;
  float duration = 0.6f;  // seconds for the whole burst

  void OnEnable() override;
  void OnFrame() override;

 private:
  void ShowFrame(int frame);
  float elapsed_ = 0.0f;
};

}  // namespace nk
