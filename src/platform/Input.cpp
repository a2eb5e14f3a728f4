/*
 * Raw events wait in one static queue until BeginFrame, which clears last frame's presses and
 * lifts, applies the queue in arrival order, then builds the touches and the primary button from
 * the pointer records. The getters read that shared state, so their answers change only when
 * BeginFrame or Reset runs. BeginFrame has to run once a frame before input is read, or presses
 * and wheel turns stay set.
 */
#include "platform/Input.h"

#include <algorithm>

namespace nk {

Input::State& Input::state() {
  static State s;
  return s;
}

bool Input::GetKeyDown(int key) {
  const auto& k = state().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}

bool Input::GetKey(int key) {
  const auto& k = state().keysHeld;
  return std::find(k.begin(), k.end(), key) != k.end();
}

void Input::PointerDown(int id, Vec2 position) { state().queue.push_back({Event::Kind::Down, id, position, 0}); }
void Input::PointerMove(int id, Vec2 position) { state().queue.push_back({Event::Kind::Move, id, position, 0}); }
void Input::PointerUp(int id, Vec2 position) { state().queue.push_back({Event::Kind::Up, id, position, 0}); }
void Input::KeyDown(int key) { state().queue.push_back({Event::Kind::KeyDown, key, {}, 0}); }
void Input::KeyUp(int key) { state().queue.push_back({Event::Kind::KeyUp, key, {}, 0}); }
void Input::Scroll(float notches) { state().queue.push_back({Event::Kind::Scroll, 0, {}, notches}); }

void Input::Reset() { state() = State{}; }

// Adds an unpressed record for an unknown id. The reference holds only until another record is
// added, which may move the vector.
Input::Pointer& Input::PointerFor(int id) {
  auto& ps = state().pointers;
  for (Pointer& p : ps) {
    if (p.id == id) return p;
  }
  ps.push_back(Pointer{id, {}, {}, false, false, false, 0});
  return ps.back();
}

void Input::Apply(const Event& e) {
  State& s = state();
  const bool pointerEvent = e.kind == Event::Kind::Down || e.kind == Event::Kind::Move || e.kind == Event::Kind::Up;
  if (pointerEvent && e.id == 0) {
    s.mouseSeen = true;
    s.mousePosition = e.position;
  }
  switch (e.kind) {
    case Event::Kind::Down: {
      Pointer& p = PointerFor(e.id);
      // Movement is measured from the press, so hover travel before it adds no delta.
      if (!p.down) p.framePosition = e.position;
      p.position = e.position;
      p.down = true;
      p.beganThisFrame = true;
      p.order = s.nextOrder++;
      break;
    }
    case Event::Kind::Move: {
      Pointer& p = PointerFor(e.id);
      // Hovering drags the starting point along; while held it stays, so moving from x 10 to 16
      // gives a delta of 6.
      if (!p.down && !p.endedThisFrame) p.framePosition = e.position;
      p.position = e.position;
      break;
    }
    case Event::Kind::Up: {
      Pointer& p = PointerFor(e.id);
      p.position = e.position;
      if (p.down || p.beganThisFrame) p.endedThisFrame = true;
      p.down = false;
      break;
    }
    case Event::Kind::KeyDown:
      // A repeated KeyDown for a held key is ignored, so GetKeyDown answers true only in the frame
      // of the press.
      if (std::find(s.keysHeld.begin(), s.keysHeld.end(), e.id) == s.keysHeld.end()) {
        s.keysHeld.push_back(e.id);
        s.keysDown.push_back(e.id);
      }
      break;
    case Event::Kind::KeyUp:
      // The key stays in keysDown, so a tap within one frame still reads as pressed.
      std::erase(s.keysHeld, e.id);
      break;
    case Event::Kind::Scroll:
      s.scroll += e.value;
      break;
  }
}

void Input::BeginFrame() {
  State& s = state();
  // Drop what ended last frame and start this frame's movement from where pointers are.
  std::erase_if(s.pointers, [](const Pointer& p) { return !p.down && (p.endedThisFrame || !p.beganThisFrame); });
  for (Pointer& p : s.pointers) {
    p.framePosition = p.position;
    p.beganThisFrame = false;
    p.endedThisFrame = false;
  }
  s.keysDown.clear();
  s.scroll = 0.0f;
  std::vector<Event> events;
  events.swap(s.queue);
  for (const Event& e : events) Apply(e);
  s.queue.swap(events);  // keep the capacity for the next frame
  s.queue.clear();
  BuildSnapshot();
}

void Input::BuildSnapshot() {
  State& s = state();
  s.touches.clear();
  const Pointer* primary = nullptr;
  std::vector<const Pointer*> live;
  for (const Pointer& p : s.pointers) {
    if (p.down || p.beganThisFrame || p.endedThisFrame) live.push_back(&p);
  }
  // The oldest press comes first and is primary. Once it lifts, a second finger still down takes
  // over next frame with buttonHeld set but no buttonDown.
  std::sort(live.begin(), live.end(), [](const Pointer* a, const Pointer* b) { return a->order < b->order; });
  for (const Pointer* p : live) {
    Touch t;
    t.id = p->id;
    t.position = p->position;
    t.deltaPosition = p->position - p->framePosition;
    t.lifted = p->endedThisFrame;
    // Began is tested first, so a tap inside one frame still reports its press; lifted carries its
    // end.
    if (p->beganThisFrame) {
      t.phase = TouchPhase::Began;
    } else if (p->endedThisFrame) {
      t.phase = TouchPhase::Ended;
    } else {
      t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    s.touches.push_back(t);
    if (primary == nullptr) primary = p;
  }
  const bool wasHeld = s.buttonHeld;
  s.buttonDown = false;
  s.buttonUp = false;
  if (primary != nullptr) {
    s.primaryId = primary->id;
    s.position = primary->position;
    s.buttonDown = primary->beganThisFrame;
    s.buttonUp = primary->endedThisFrame;
    s.buttonHeld = primary->down;
  } else {
    s.buttonUp = wasHeld;
    s.buttonHeld = false;
    // A mouse that only hovers still moves the pointer.
    for (const Pointer& p : s.pointers) {
      // An idle mouse has no record here, so the last position stands.
      if (p.id == 0) s.position = p.position;
    }
  }
}

}  // namespace nk
