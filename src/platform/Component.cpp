/*
 * Passes a component's requests on to its scene and routine scheduler through the owning object,
 * which must be set by then; SetEnabled alone checks for that.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace nk {

Transform& Component::transform() const { return object_->transform(); }

Scene& Component::scene() const { return object_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Unattached or on a template, only the flag changes; copies inherit it.
  if (object_ != nullptr && !object_->isTemplate()) object_->scene().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::RejoinFrameWalk() {
  if ((stepsUnused_ & kNoFrameStep) == 0) return;  // still in the walk
  // Clears one bit and keeps the other marks: 5 (no frame step, no persist) becomes 4.
  stepsUnused_ &= static_cast<uint8_t>(~kNoFrameStep);
  scene().OnFrameWorkGiven(*this);
}

void Component::StartRoutine(Routine routine, const GameObject* codeOwner) {
  scene().routines().Start(std::move(routine), object_->id(), codeOwner != nullptr ? codeOwner->id() : ObjectId{});
}

void Component::InvokeRepeating(std::function<void()> call, float interval, bool callNow) {
  // Must come before the move below, which may leave `call` empty.
  if (callNow) call();
  scene().routines().StartRepeating(std::move(call), interval, object_->id());
}

namespace detail {
int IndexOf(const Component* component) { return component->index_; }
}  // namespace detail

}  // namespace nk
