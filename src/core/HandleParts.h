#pragma once
// Reaching the object and the component behind a handle without the component's full type:
// the controller switches other parts' components on and off and shows their objects, which
// only needs what every component shares.
#include <functional>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ref.h"

namespace nk {

template <class T>
GameObject* ObjectOf(const Ref<T>& ref) {
  return HandleTable::Resolve(ref.id());
}

template <class T>
Component* ComponentOf(const Ref<T>& ref) {
  GameObject* object = ObjectOf(ref);
  return object != nullptr ? detail::ComponentAt(object, ref.index()) : nullptr;
}

template <class T>
void SetComponentEnabled(const Ref<T>& ref, bool enabled) {
  if (Component* component = ComponentOf(ref)) component->SetEnabled(enabled);
}

template <class T>
void SetObjectShown(const Ref<T>& ref, bool shown) {
  if (GameObject* object = ObjectOf(ref)) object->SetActive(shown);
}

// A callback (a control's, a listener's, a service's answer) that runs `operation` (a member of
// T, or a callable taking T& first) on `target` with the arguments it is called with, while the
// target lives, and does nothing after.
template <class T, class Operation>
auto Bind(T& target, Operation operation) {
  return [ref = Ref<T>(&target), operation](auto&&... args) {
    if (T* t = ref.Get()) std::invoke(operation, *t, std::forward<decltype(args)>(args)...);
  };
}

// A control's callback that hides `object` (a window, a hint card) while it lives.
inline std::function<void()> HideAction(GameObject& object) {
  return [ref = Ref<GameObject>(&object)] { SetObjectShown(ref, false); };
}

}  // namespace nk
