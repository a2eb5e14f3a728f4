#pragma once
// A pressable control. The pointer dispatcher gives it press, release and click only while it is
// `interactable`; an unusable button swallows them (no handler on its object hears them) but
// still counts for the interface cast and still hears enter and exit.
//
// Listeners are copied with the button when a template is instanced. A listener's captured
// Ref<> handles into the template are remapped to the copy like every other Ref, so listeners
// must capture Refs, never raw pointers or `this` of another component.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace nk {

class Button : public Behaviour<Button> {
 public:
  using ListenerId = int;

  bool interactable = true;
  // Multiplied into the Image of the same object by the renderer.
  Color normalTint = Color::White();
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  ListenerId AddListener(std::function<void()> listener);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners() { listeners_.clear(); }
  // Calls every listener in the order added. A listener may add or remove listeners; the change
  // applies from the next click.
  void Click();

  // Held down by a pointer that pressed it and has not let go.
  bool pressed() const { return pressed_; }
  // The pointer that held it let go while it was unusable (the release itself is swallowed).
  void CancelPress() { pressed_ = false; }
  bool hovered() const { return hovered_; }
  Color tint() const;

  bool OnPointerEnter(const PointerEvent&) override;
  bool OnPointerExit(const PointerEvent&) override;
  bool OnPointerDown(const PointerEvent&) override;
  bool OnPointerUp(const PointerEvent&) override;
  bool OnPointerClick(const PointerEvent&) override;
  void OnDisable() override;

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace nk
