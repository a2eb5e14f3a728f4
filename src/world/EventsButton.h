#pragma once
// The pointer-event side of a build-bar button: turns the engine's raw pointer events on its
// control into three notifications (click, enter, exit) and keeps the pressed state. A press
// dragged off the control reports an exit while still pressed, which is how a building is dragged
// out of the bar onto the map.
//
// After its own handling every event goes on to the entries the scene configured on the control
// (the tooltip's HoverOver, say).
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace nk {

class EventsButton : public Behaviour<EventsButton> {
 public:
  using Listener = std::function<void()>;
  enum class Trigger { Down, Up, Click, Enter, Exit };

  // Invoked in the order added.
  std::vector<Listener> onMouseClick;
  std::vector<Listener> onMouseEnter;
  std::vector<Listener> onMouseExit;

  // From a press on the control until its release, a click, or the pointer leaving it.
  bool IsDown() const { return isDown_; }

  // A scene entry for one kind of pointer event.
  void AddEntry(Trigger trigger, Listener entry);

  bool OnPointerDown(const PointerEvent&) override;
  bool OnPointerUp(const PointerEvent&) override;
  bool OnPointerClick(const PointerEvent&) override;
  bool OnPointerExit(const PointerEvent&) override;
  bool OnPointerEnter(const PointerEvent&) override;

 private:
  static void InvokeAll(const std::vector<Listener>& listeners);
  void PassOn(Trigger trigger) const;

  bool isDown_ = false;
  std::array<std::vector<Listener>, 5> entries_;
};

}  // namespace nk
