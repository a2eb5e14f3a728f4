#pragma once
// The per-frame input state. Backends (the SDL window, the sim runner, tests) queue raw pointer,
// key and wheel events; BeginFrame turns them into this frame's snapshot. The mouse is the
// pointer with id 0 and also counts as a single touch; touches use their own ids (≥ 1).
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace nk {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Stationary;
  Vec2 position{};       // screen pixels, origin bottom-left
  Vec2 deltaPosition{};  // movement since the last frame
  // Went up in this frame: phase Ended, or Began for a tap pressed and lifted inside one frame.
  bool lifted = false;
};

namespace keys {
inline constexpr int kEscape = 27;  // also the phone's back button
inline constexpr int kUp = 1001;
inline constexpr int kDown = 1002;
inline constexpr int kLeft = 1003;
inline constexpr int kRight = 1004;
inline constexpr int kF11 = 1011;
}  // namespace keys

class Input {
 public:
  // --- This frame's snapshot ---
  // The primary pointer: the earliest touch still down; after every touch lifted it stays where
  // the last one lifted.
  static Vec2 mousePosition() { return state().position; }
  static bool GetMouseButtonDown() { return state().buttonDown; }
  static bool GetMouseButton() { return state().buttonHeld; }
  static bool GetMouseButtonUp() { return state().buttonUp; }
  static int primaryPointerId() { return state().primaryId; }
  static const std::vector<Touch>& touches() { return state().touches; }
  static int touchCount() { return static_cast<int>(state().touches.size()); }
  static bool GetKeyDown(int key);
  static bool GetKey(int key);
  // Wheel notches this frame, positive when turned forward.
  static float scroll() { return state().scroll; }
  // The mouse (pointer 0) has reported at least once; it then hovers at mouseHoverPosition()
  // between presses. A phone never has one.
  static bool mousePresent() { return state().mouseSeen; }
  static Vec2 mouseHoverPosition() { return state().mousePosition; }
  // Any pointer has reported since the reset (before that the pointer position means nothing).
  static bool pointerSeen() { return state().nextOrder > 1 || state().mouseSeen; }

  // --- Backend side ---
  static void PointerDown(int id, Vec2 position);
  static void PointerMove(int id, Vec2 position);
  static void PointerUp(int id, Vec2 position);
  static void KeyDown(int key);
  static void KeyUp(int key);
  static void Scroll(float notches);
  static void BeginFrame();
  static void Reset();

 private:
  struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 framePosition{};  // where it was when the last frame began
    bool down = false;
    bool beganThisFrame = false;
    bool endedThisFrame = false;
    uint64_t order = 0;  // when it went down
  };
  struct Event {
    enum class Kind : uint8_t { Down, Move, Up, KeyDown, KeyUp, Scroll } kind;
    int id;
    Vec2 position;
    float value;
  };
  struct State {
    std::vector<Event> queue;
    std::vector<Pointer> pointers;
    std::vector<Touch> touches;
    std::vector<int> keysHeld;
    std::vector<int> keysDown;
    Vec2 position{};
    float scroll = 0.0f;
    int primaryId = -1;
    bool buttonDown = false;
    bool buttonHeld = false;
    bool buttonUp = false;
    uint64_t nextOrder = 1;
    bool mouseSeen = false;
    Vec2 mousePosition{};
  };
  static State& state();
  static Pointer& PointerFor(int id);
  static void Apply(const Event& e);
  static void BuildSnapshot();
};

}  // namespace nk
