#pragma once
// One 2D physics world per scene (filled in by the physics layer).
namespace nk {
class Scene;
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene) : scene_(&scene) {}
  void PullTransforms() {}
  void Advance(float) {}
  void DispatchContacts() {}

 private:
  Scene* scene_;
};
}  // namespace nk
