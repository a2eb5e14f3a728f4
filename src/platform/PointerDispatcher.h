#pragma once
// Routes pointer events to world colliders and interface elements (filled in by the input layer).
namespace nk {
class Scene;
class PointerDispatcher {
 public:
  explicit PointerDispatcher(Scene& scene) : scene_(&scene) {}
  void DispatchWorld() {}
  void DispatchInterface() {}

 private:
  Scene* scene_;
};
}  // namespace nk
