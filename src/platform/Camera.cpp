#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace nk {

namespace {
Vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

Camera* Camera::main(Scene& scene) {
  // The search is repeated only when the scene changed since the last answer.
  struct Answer {
    const Scene* scene = nullptr;
    uint64_t version = 0;
    Ref<Camera> camera;
  };
  static Answer last;
  if (last.scene != &scene || last.version != scene.version() || !last.camera) {
    last = {&scene, scene.version(), scene.FindObjectOfType<Camera>()};
  }
  return last.camera.Get();
}

Vec2 Camera::position() const { return transform().position(); }

float Camera::pixelsPerUnit() const {
  // A zero or negative size would flip or collapse the view; the smallest positive size stands in.
  const float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return ScreenSize().y / (2.0f * size);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return position() + (screen - ScreenSize() * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return ScreenSize() * 0.5f + (world - position()) * pixelsPerUnit();
}

Rect Camera::ViewRect() const {
  const Vec2 half = ScreenSize() * (0.5f / pixelsPerUnit());
  const Vec2 c = position();
  return {c - half, c + half};
}

}  // namespace nk
