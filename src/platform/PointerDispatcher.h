#pragma once
// Routes pointer input to the scene, once per frame, at the two points Engine::RunFrame gives.
//
// World events (primary pointer only): the topmost pointer-sensitive collider under the pointer
// is re-evaluated every frame from the pointer position, pressed or not (after a touch lifts the
// position stays where it lifted). Leaving it sends OnWorldPointerExit; a press sends
// OnWorldPointerDown; a release on the object that got the press sends OnWorldPointerClick.
// The interface never blocks these: the game asks the interface cast itself.
//
// Interface events, for the mouse (id 0, also while it only hovers) and each touch on its own:
// - hover is the chain of the topmost hit element and its ancestors; objects leaving the chain
//   get OnPointerExit, objects joining it OnPointerEnter (deepest first, exits before enters);
// - on a press, enter comes first, then OnPointerDown on the hit element;
// - while pressed, any movement sends OnDrag to the element that took the press;
// - on a release, OnPointerUp goes to the element that took the press, then OnPointerClick when
//   the release lies on that same element (or inside it) and it is usable; a lifted touch then
//   leaves its whole hover chain (exit), a mouse keeps hovering.
// Press, release, click and drag go up from their element to the first object on which some
// enabled component returns true, and every enabled component of that object hears it. An object
// with an unusable Button stops them there and nobody hears them.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace nk {

class Canvas;
class GameObject;
class Scene;
struct PointerEvent;

class PointerDispatcher {
 public:
  explicit PointerDispatcher(Scene& scene);
  PointerDispatcher(const PointerDispatcher&) = delete;
  PointerDispatcher& operator=(const PointerDispatcher&) = delete;
  ~PointerDispatcher();

  void DispatchWorld();
  void DispatchInterface();

  // Shown canvases, in the order they were shown (kept by Canvas itself).
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }

 private:
  struct Sample;
  struct PointerState;
  enum class Kind;

  PointerState& StateFor(int id);
  void Process(const Sample& sample);
  void UpdateHover(PointerState& state, GameObject* hit, const PointerEvent& e);
  void Press(PointerState& state, GameObject* hit, const PointerEvent& e);
  void Release(PointerState& state, GameObject* hit, const PointerEvent& e);
  // Sends up from `from`; answers the object that heard it (or swallowed it), or nullptr.
  GameObject* Bubble(GameObject* from, Kind kind, const PointerEvent& e);
  void SendToChainChange(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to, Kind kind,
                         const PointerEvent& e);
  void ForgetLostPointers();

  Scene* scene_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<PointerState> pointers_;
  std::vector<Ref<GameObject>> chainScratch_;
  std::vector<Sample> samples_;
  Ref<GameObject> worldHover_;
  Ref<GameObject> worldPressed_;
};

}  // namespace nk
