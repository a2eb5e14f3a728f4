#pragma once
// Plays an AnimatorController on its object: named triggers move it between states, and the
// current state's sprites advance on scaled time, and the one to show goes into the object's
// SpriteRenderer when it has one. Every request is kept in a short history for tests and the
// automation's state report.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace nk {

class SpriteRenderer;

struct AnimatorRequest {
  enum class Kind { Trigger, Play };
  Kind kind = Kind::Trigger;
  int id = 0;  // trigger id, or the hash of the state name
  bool dropped = false;  // given while the animator was disabled or its object hidden
  // The name behind `id` when it went through StringToHash, else "#" and the id.
  std::string name() const;
};

class Animator : public Behaviour<Animator> {
 public:
  // The history keeps this many latest requests.
  static constexpr size_t kHistory = 32;

  // Stable across runs and builds (32-bit FNV-1a).
  static int StringToHash(std::string_view name);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // A trigger stays set until the next update, where a transition uses it or it is dropped.
  // Triggers given while disabled (or hidden) are dropped at once.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  // Switches to the state now, from its first sprite. An unknown state is logged and ignored.
  void Play(std::string_view stateName);

  // Empty before the controller has a state.
  const std::string& currentState() const;
  const std::string& currentSprite() const;
  int currentFrame() const { return frame_; }

  // The latest requests, oldest first.
  std::vector<AnimatorRequest> requests() const;
  void ClearRequests() { recorded_ = 0; }

  void OnFrame() override;
  // Pending triggers go; re-enabling resumes the current state where it stood.
  void OnDisable() override { pendingTriggers_ = 0; }

 private:
  void Record(AnimatorRequest::Kind kind, int id, bool dropped);
  void Enter(int state);
  void Advance(float seconds);
  void ShowSprite();
  SpriteRenderer* Renderer();
  SpriteRenderer* FindRenderer();

  std::shared_ptr<const AnimatorController> controller_;
  // Where the object's SpriteRenderer sits among its components, once found: the look-up ran for
  // every animator every frame. A copy's renderer sits at the same place.
  int rendererIndex_ = -1;
  // The controller's TriggerBit of each pending trigger: a trigger no transition uses could never
  // move the state, so it is not kept, and the set never grows.
  uint64_t pendingTriggers_ = 0;
  // A ring in place, so recording never reaches the heap (every zombie plays a state as it starts).
  std::array<AnimatorRequest, kHistory> history_{};
  size_t recorded_ = 0;  // since the last clear; the latest kHistory of them are kept
  int state_ = -1;
  int frame_ = 0;
  float elapsed_ = 0.0f;
  // A state entered in this frame shows its first sprite for the frame, whichever order the
  // components step in.
  uint64_t enteredFrame_ = 0;
};

}  // namespace nk
