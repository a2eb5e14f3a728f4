#include "platform/Button.h"

#include <algorithm>

namespace nk {

Button::ListenerId Button::AddListener(std::function<void()> listener) {
  const ListenerId id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void Button::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Button::Click() {
  // A copy: a listener may change the list, or hide and destroy this button.
  const std::vector<Listener> batch = listeners_;
  for (const Listener& l : batch) l.call();
}

Color Button::tint() const {
  if (!interactable) return disabledTint;
  return pressed_ ? pressedTint : normalTint;
}

bool Button::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  return true;
}

bool Button::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  return true;
}

bool Button::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  return true;
}

bool Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  return true;
}

bool Button::OnPointerClick(const PointerEvent&) {
  Click();
  return true;
}

void Button::OnDisable() {
  // A hidden button loses its pointer; it must not come back looking held.
  pressed_ = false;
  hovered_ = false;
}

}  // namespace nk
