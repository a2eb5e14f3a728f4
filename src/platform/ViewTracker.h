#pragma once
// Tells drawings that left the main camera's view. Every shown, enabled SpriteRenderer is listed
// here (in the order they were shown, which the renderer also uses for ties in draw order); those
// with `reportsLeftView` are checked at the end of each frame: one that was in view in an earlier
// frame and now lies wholly outside sends OnLeftView to its object's components, once per exit. A
// drawing never in view sends nothing, so an off-screen shot can still hit.
#include <vector>

#include "platform/Ref.h"

namespace nk {

class Scene;
class SpriteRenderer;

class ViewTracker {
 public:
  explicit ViewTracker(Scene& scene) : scene_(&scene) {}
  void Update();

  void Add(SpriteRenderer& renderer);
  void Remove(SpriteRenderer& renderer);
  const std::vector<Ref<SpriteRenderer>>& renderers() const { return renderers_; }

 private:
  Scene* scene_;
  std::vector<Ref<SpriteRenderer>> renderers_;
  std::vector<Ref<GameObject>> leaving_;
};

}  // namespace nk
