#include "world/EventsButton.h"

namespace nk {

void EventsButton::AddEntry(Trigger trigger, Listener entry) {
  entries_[static_cast<size_t>(trigger)].push_back(std::move(entry));
}

bool EventsButton::OnPointerDown(const PointerEvent&) {
  isDown_ = true;
  PassOn(Trigger::Down);
  return true;
}

bool EventsButton::OnPointerUp(const PointerEvent&) {
  if (isDown_) InvokeAll(onMouseClick);
  isDown_ = false;
  PassOn(Trigger::Up);
  return true;
}

bool EventsButton::OnPointerClick(const PointerEvent&) {
  isDown_ = false;
  PassOn(Trigger::Click);
  return true;
}

bool EventsButton::OnPointerExit(const PointerEvent&) {
  // The exit listeners still see the press, so a drag off the button can start build mode.
  InvokeAll(onMouseExit);
  isDown_ = false;
  PassOn(Trigger::Exit);
  return true;
}

bool EventsButton::OnPointerEnter(const PointerEvent&) {
  InvokeAll(onMouseEnter);
  PassOn(Trigger::Enter);
  return true;
}

void EventsButton::InvokeAll(const std::vector<Listener>& listeners) {
  // A listener may add or remove listeners; the change counts from the next event.
  const std::vector<Listener> snapshot = listeners;
  for (const Listener& listener : snapshot) listener();
}

void EventsButton::PassOn(Trigger trigger) const { InvokeAll(entries_[static_cast<size_t>(trigger)]); }

}  // namespace nk
