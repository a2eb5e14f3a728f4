/*
 * Runs the view's steps in a fixed order each frame. A press records the grabbed world point and
 * whether it began on the interface; then two touches pinch or a held button drags, the wheel
 * zooms, the optional limits clamp the position, and the hero's position plus `offset` replaces
 * it. Pinch and wheel both end in SetZoom, which keeps the size inside `zoomLimit`.
 */
#include "hero/CameraManager.h"

#include "core/GameManager.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk {

void CameraManager::OnStart() {
  initialPos = transform().position();
  Application::SetSleepTimeout(Application::kNeverSleep);
}

void CameraManager::OnFrame() {
  Camera* camera = Camera::main(scene());
  if (camera == nullptr) return;
  if (Input::GetMouseButtonDown()) {
    isTouchStartedOnUI = GameManager::IsTouchOverUIObject();
    touchStart = camera->ScreenToWorld(Input::mousePosition());
  }
  if (Input::touchCount() == 2) {
    if (!isTouchStartedOnUI) PinchZoom(*camera);
  } else if (Input::GetMouseButton()) {
    // The grabbed world point returns under the finger.
    Transform& view = camera->gameObject().transform();
    view.SetPosition(view.position() + touchStart - camera->ScreenToWorld(Input::mousePosition()));
  }
  ScrollZoom(*camera);
  if (enableMovementLimits) ApplyLimits();
  if (const GameObject* hero = player.Get()) transform().SetPosition(hero->transform().position() + offset);
}

void CameraManager::PinchZoom(Camera& camera) {
  const Touch& a = Input::touches()[0];
  const Touch& b = Input::touches()[1];
  // Taking each touch's delta off its position gives the previous distance, so no pinch state is
  // kept between frames.
  const float previous = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  const float current = Vec2::Distance(a.position, b.position);
  // Fingers spreading from 200 to 300 pixels change the size by 100 * -0.01 = -1, which zooms in.
  SetZoom(camera, camera.orthographicSize + (current - previous) * kPinchRate);
}

void CameraManager::ScrollZoom(Camera& camera) {
  SetZoom(camera, camera.orthographicSize - Input::scroll() * zoomSpeed * Time::deltaTime());
}

void CameraManager::SetZoom(Camera& camera, float size) const {
  camera.orthographicSize = math::Clamp(size, zoomLimit.x, zoomLimit.y);
}

void CameraManager::ApplyLimits() {
  pos = transform().position();
  pos.y = math::Clamp(pos.y, heightLimit.x, heightLimit.y);
  pos.x = math::Clamp(pos.x, widthLimit.x, widthLimit.y);
  transform().SetPosition(pos);
}

}  // namespace nk
