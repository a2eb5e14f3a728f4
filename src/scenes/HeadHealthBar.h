#pragma once
// The small health bar over a walker's head (zombies, soldiers), on a world canvas of its own that
// the walker keeps upright: the canvas sits on the walker's centre and its rectangle hangs above it,
// so turning never swings the bar.
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class GameObject;
class Scene;

struct HeadBarDef {
  float width = 0.8f;   // share of the body's size
  float height = 0.1f;  // world units
  float gap = 0.05f;    // world units above the body
  Color back{0.1f, 0.1f, 0.1f, 0.8f};
  Color fill{0.85f, 0.15f, 0.15f, 1.0f};
};

// Builds the bar under `owner` (a body `bodySize` units across) and answers its fill image.
Ref<Image> AddHeadHealthBar(Scene& scene, GameObject& owner, float bodySize, const HeadBarDef& bar);

}  // namespace nk
