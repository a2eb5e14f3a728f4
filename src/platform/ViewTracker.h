#pragma once
// Tells drawings that left the camera's view (filled in by the drawing layer).
namespace nk {
class Scene;
class ViewTracker {
 public:
  explicit ViewTracker(Scene& scene) : scene_(&scene) {}
  void Update() {}

 private:
  Scene* scene_;
};
}  // namespace nk
