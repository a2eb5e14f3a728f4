#pragma once
// An animator's content: states that show a sequence of sprites, and transitions fired by
// triggers. Built in code or read from a template's JSON; shared, unchanged, by every animator
// that uses it.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

class DataReader;

struct AnimationState {
  std::string name;
  std::vector<std::string> sprites;  // sprite ids, shown in order
  float framesPerSecond = 12.0f;
  bool loop = true;  // a one-shot state holds its last sprite
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string trigger;
  std::string to;
};

class AnimatorController {
 public:
  // An animator keeps its pending triggers as one bit each of this controller's triggers.
  static constexpr size_t kMaxTriggers = 64;

  // The first state added is the one an animator starts in.
  AnimatorController& AddState(AnimationState state);
  // A transition from any state never re-enters the state it would leave.
  AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);
  AnimatorController& AddAnyStateTransition(std::string trigger, std::string to);

  // {"states": [{"name", "sprites", "fps", "loop"}...], "transitions": [{"from", "trigger", "to"}...]};
  // a "from" left out means any state. Bad content is logged with `source` and gives nullopt.
  static std::optional<AnimatorController> FromJson(const nlohmann::json& data, std::string_view source);
  // The same from a data file's object; bad content is refused with its path.
  static AnimatorController Read(const DataReader& fields);

  const std::vector<AnimationState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  // The state's index, or -1.
  int FindState(std::string_view name) const;
  // The bit of the trigger `id` among the triggers the transitions use, or 0 when none uses it
  // (such a trigger could never move the state).
  uint64_t TriggerBit(int id) const;
  // The state a pending trigger (a set of TriggerBit values) leads to from state `current`, or -1.
  // Transitions are tried in the order they were added.
  int NextState(int current, uint64_t pendingTriggers) const;

 private:
  struct ResolvedTransition {
    int from;  // -1: any state
    uint64_t triggerBit;
    int to;  // -1: names a state that does not exist
  };
  void Resolve();

  std::vector<AnimationState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<ResolvedTransition> resolved_;
  std::vector<int> triggers_;  // the trigger ids the resolved transitions use, each once
};

}  // namespace nk
