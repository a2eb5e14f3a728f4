/*
 * Turns each frame's input into pointer callbacks along two separate paths. The world path
 * hit-tests colliders through the main camera for a single pointer. The interface path gathers one
 * sample per pointer, and for each one updates the hover chain, then handles press, drag and
 * release; pointers that no sample reported are let go last. What must survive between frames is
 * held through Ref and tested for null on use, since an object may be gone by the next frame.
 */
#include "platform/PointerDispatcher.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InterfaceCast.h"
#include "platform/PhysicsWorld.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace nk {

enum class PointerDispatcher::Kind { Enter, Exit, Down, Up, Click, Drag };

// One pointer as this frame's input reports it.
struct PointerDispatcher::Sample {
  int id = 0;
  Vec2 position{};
  bool began = false;
  bool held = false;
  bool lifted = false;
};

// What the dispatcher remembers about one pointer between frames.
struct PointerDispatcher::PointerState {
  int id = 0;
  Vec2 lastPosition{};
  std::vector<Ref<GameObject>> hover;  // the hit element and its ancestors, deepest first
  Ref<GameObject> control;             // the element that took the press
  bool pressed = false;
  bool seen = false;                   // reported this frame
};

namespace {

bool IsSelfOrAncestor(const GameObject* candidate, const GameObject* of) {
  for (const GameObject* o = of; o != nullptr; o = o->parent()) {
    if (o == candidate) return true;
  }
  return false;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
  return std::any_of(chain.begin(), chain.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
}

}  // namespace

PointerDispatcher::PointerDispatcher(Scene& scene) : scene_(&scene) {}

PointerDispatcher::~PointerDispatcher() = default;

void PointerDispatcher::AddCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void PointerDispatcher::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& r) { return r.Get() == &canvas; });
}

// --- World colliders ---

void PointerDispatcher::DispatchWorld() {
  if (!Input::pointerSeen()) return;
  GameObject* hit = nullptr;
  if (const Camera* camera = Camera::main(*scene_)) {
    const Vec2 world = camera->ScreenToWorld(Input::mousePosition());
    if (Collider2D* collider = scene_->physics().PointerColliderAt(world)) hit = &collider->gameObject();
  }
  const auto send = [](GameObject* object, void (Component::*hook)()) {
    if (object == nullptr || !object->activeInHierarchy()) return;
    // Indexed, with the size read again on each pass, so a hook that adds a component cannot leave
    // a stale iterator behind.
    for (size_t i = 0; i < object->components().size(); ++i) {
      Component& c = *object->components()[i];
      if (c.isActiveAndEnabled()) (c.*hook)();
    }
  };
  GameObject* previous = worldHover_.Get();
  // Exit goes out before the new hover is stored, and so before any down or click of the same
  // frame.
  if (previous != hit) send(previous, &Component::OnWorldPointerExit);
  worldHover_ = hit;
  if (Input::GetMouseButtonDown()) {
    // Stored even when nothing was hit, so a press on empty space cannot click an object it is
    // later released over. Down is handled before up, so a press and release within one frame
    // still click.
    worldPressed_ = hit;
    send(hit, &Component::OnWorldPointerDown);
  }
  if (Input::GetMouseButtonUp()) {
    GameObject* pressed = worldPressed_.Get();
    worldPressed_ = nullptr;
    if (pressed != nullptr && pressed == hit) send(hit, &Component::OnWorldPointerClick);
  }
}

// --- Interface elements ---

namespace {

template <class KindT>
bool Send(Component& c, KindT kind, const PointerEvent& e) {
  switch (kind) {
    case KindT::Enter: return c.OnPointerEnter(e);
    case KindT::Exit: return c.OnPointerExit(e);
    case KindT::Down: return c.OnPointerDown(e);
    case KindT::Up: return c.OnPointerUp(e);
    case KindT::Click: return c.OnPointerClick(e);
    case KindT::Drag: return c.OnDrag(e);
  }
  return false;
}

// Every live component of a shown object hears it; answers whether one of them handled it.
template <class KindT>
bool SendToObject(GameObject& object, KindT kind, const PointerEvent& e) {
  bool handled = false;
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    // Send stands first in the || on purpose: with the operands swapped, the components after the
    // first handler would no longer hear the event.
    if (c.isActiveAndEnabled()) handled = Send(c, kind, e) || handled;
  }
  return handled;
}

// A disabled Button component does not count, so its object is treated like any other.
Button* UnusableButton(const GameObject& object) {
  Button* b = object.GetComponent<Button>();
  return b != nullptr && b->enabled() && !b->interactable ? b : nullptr;
}

}  // namespace

void PointerDispatcher::DispatchInterface() {
  samples_.clear();
  bool mouseDown = false;
  for (const Touch& t : Input::touches()) {
    samples_.push_back({t.id, t.position, t.phase == TouchPhase::Began, !t.lifted, t.lifted});
    // Id 0 is shared with the mouse. When a touch already carries it, the hover sample is left
    // out, so Process does not run twice for that pointer.
    mouseDown = mouseDown || t.id == 0;
  }
  // The mouse also hovers between presses; a touch exists only while it is down.
  if (Input::mousePresent() && !mouseDown) samples_.insert(samples_.begin(), {0, Input::mouseHoverPosition()});
  for (PointerState& p : pointers_) p.seen = false;
  for (const Sample& s : samples_) Process(s);
  ForgetLostPointers();
}

// Adding or erasing a state may move the others, so the reference must not be kept across either;
// Process erases only as its last act.
PointerDispatcher::PointerState& PointerDispatcher::StateFor(int id) {
  for (PointerState& p : pointers_) {
    if (p.id == id) return p;
  }
  PointerState& fresh = pointers_.emplace_back();
  fresh.id = id;
  return fresh;
}

void PointerDispatcher::Process(const Sample& sample) {
  PointerState& state = StateFor(sample.id);
  // With nothing hovered or pressed, the last position means nothing yet: a new touch at (300,
  // 200) would otherwise report that whole offset from the origin as its delta.
  const bool fresh = !state.seen && state.hover.empty() && !state.pressed;
  state.seen = true;
  const PointerEvent e{sample.id, sample.position, fresh ? Vec2{} : sample.position - state.lastPosition};
  state.lastPosition = sample.position;
  RectTransform* top = InterfaceCast::RaycastTop(*scene_, sample.position);
  GameObject* hit = top != nullptr ? &top->gameObject() : nullptr;
  // Hover comes first, so an element gets its Enter before the Down of the same frame.
  UpdateHover(state, hit, e);
  if (sample.began) {
    Press(state, hit, e);
  } else if (state.pressed && e.delta != Vec2{}) {
    Bubble(state.control.Get(), Kind::Drag, e);
  }
  if (!sample.lifted) return;
  Release(state, hit, e);
  if (sample.id != 0) {
    // A lifted finger leaves everything it was over; the mouse stays where it is.
    SendToChainChange(state.hover, {}, Kind::Exit, e);
    std::erase_if(pointers_, [id = sample.id](const PointerState& p) { return p.id == id; });
  }
}

// Exits go out before enters, and objects on both chains hear neither. Moving from label, button,
// panel to icon, panel sends Exit to label and button and Enter to icon; panel stays silent.
void PointerDispatcher::UpdateHover(PointerState& state, GameObject* hit, const PointerEvent& e) {
  chainScratch_.clear();
  for (GameObject* o = hit; o != nullptr; o = o->parent()) chainScratch_.emplace_back(o);
  SendToChainChange(state.hover, chainScratch_, Kind::Exit, e);
  SendToChainChange(chainScratch_, state.hover, Kind::Enter, e);
  state.hover.swap(chainScratch_);
}

void PointerDispatcher::SendToChainChange(const std::vector<Ref<GameObject>>& from,
                                          const std::vector<Ref<GameObject>>& to, Kind kind, const PointerEvent& e) {
  for (const Ref<GameObject>& ref : from) {
    GameObject* object = ref.Get();
    if (object != nullptr && object->activeInHierarchy() && !Contains(to, object)) SendToObject(*object, kind, e);
  }
}

void PointerDispatcher::Press(PointerState& state, GameObject* hit, const PointerEvent& e) {
  state.pressed = true;
  GameObject* taker = Bubble(hit, Kind::Down, e);
  // When nobody handles Down, the hit element still becomes the control, so Drag, Up and Click
  // start their climb from it.
  state.control = taker != nullptr ? taker : hit;
}

void PointerDispatcher::Release(PointerState& state, GameObject* hit, const PointerEvent& e) {
  GameObject* control = state.control.Get();
  // The press is cleared before any callback runs. If the control is gone by now, neither Up nor
  // Click is sent.
  state.pressed = false;
  state.control = nullptr;
  if (control == nullptr) return;
  Bubble(control, Kind::Up, e);
  // A press carried onto another control and released there is no click.
  if (hit != nullptr && IsSelfOrAncestor(control, hit)) Bubble(control, Kind::Click, e);
}

// Climbs from `from` towards the root and answers the object that took the event. An unusable
// button counts as the taker, so Press makes it the control and the later Up reaches CancelPress.
// A hidden object ends the climb with nullptr.
GameObject* PointerDispatcher::Bubble(GameObject* from, Kind kind, const PointerEvent& e) {
  for (GameObject* o = from; o != nullptr; o = o->parent()) {
    if (!o->activeInHierarchy()) return nullptr;
    if (Button* unusable = UnusableButton(*o)) {
      if (kind == Kind::Up) unusable->CancelPress();
      return o;  // swallowed: an unusable control takes the event and nobody hears it
    }
    if (SendToObject(*o, kind, e)) return o;
  }
  return nullptr;
}

void PointerDispatcher::ForgetLostPointers() {
  // A pointer that vanished without lifting (input reset, backend lost the finger) lets go and
  // leaves, with no click.
  for (PointerState& p : pointers_) {
    if (p.seen) continue;
    const PointerEvent e{p.id, p.lastPosition, {}};
    // The null hit rules out Click, while a pressed control still gets its Up. An unpressed
    // pointer has no control, so Release sends nothing for it.
    Release(p, nullptr, e);
    SendToChainChange(p.hover, {}, Kind::Exit, e);
    p.hover.clear();
  }
  std::erase_if(pointers_, [](const PointerState& p) { return !p.seen; });
}

}  // namespace nk
