/*
 * Builds a table of states and trigger-fired transitions, in code or from JSON, and answers which
 * state a set of pending triggers leads to. Each added state or transition runs Resolve, which
 * turns names into state indices and triggers into bits. NextState works on those derived lists
 * alone and expects the bits TriggerBit gives out.
 */
#include "platform/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "platform/DataReader.h"
#include "platform/Animator.h"
#include "platform/Log.h"

namespace nk {

namespace {

AnimationState ReadState(const DataReader& f) {
  AnimationState state;
  state.name = f.Text("name");
  const nlohmann::json& sprites = f.List("sprites", 1);
  for (size_t i = 0; i < sprites.size(); ++i) {
    state.sprites.push_back(DataReader::TextAt(sprites[i], DataReader::At(f.Name("sprites"), i)));
  }
  // An omitted "fps" or "loop" keeps the struct's default, 12 frames per second and looping.
  if (f.Has("fps")) state.framesPerSecond = f.Number("fps", Above(0));
  if (f.Has("loop")) state.loop = f.Flag("loop");
  return state;
}

AnimatorTransition ReadTransition(const DataReader& f) {
  return {f.Has("from") ? f.Text("from") : std::string{}, f.Text("trigger"), f.Text("to")};
}

}  // namespace

AnimatorController& AnimatorController::AddState(AnimationState state) {
  states_.push_back(std::move(state));
  Resolve();
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
  transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
  Resolve();
  return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to) {
  return AddTransition({}, std::move(trigger), std::move(to));
}

AnimatorController AnimatorController::Read(const DataReader& fields) {
  AnimatorController controller;
  const nlohmann::json& states = fields.List("states", 1);
  for (size_t i = 0; i < states.size(); ++i) {
    controller.AddState(ReadState(DataReader(states[i], DataReader::At(fields.Name("states"), i))));
  }
  if (!fields.Has("transitions")) return controller;
  const nlohmann::json& transitions = fields.List("transitions", 0);
  for (size_t i = 0; i < transitions.size(); ++i) {
    const std::string where = DataReader::At(fields.Name("transitions"), i);
    AnimatorTransition t = ReadTransition(DataReader(transitions[i], where));
    // The states are all in by now, so an unknown name is final and refused here, while
    // AddTransition accepts one and waits for its state.
    const bool known = controller.FindState(t.to) >= 0 && (t.from.empty() || controller.FindState(t.from) >= 0);
    if (!known) throw DataReader::Refused(where + " names a state that does not exist");
    const bool newTrigger = controller.TriggerBit(Animator::StringToHash(t.trigger)) == 0;
    // Checked before adding, so bad data is refused instead of reaching the assert in Resolve.
    // With 64 triggers in use, a transition that reuses one still passes; a 65th distinct trigger
    // does not.
    if (newTrigger && controller.triggers_.size() == kMaxTriggers) {
      throw DataReader::Refused(where + " names more than " + std::to_string(kMaxTriggers) + " triggers");
    }
    controller.AddTransition(std::move(t.from), std::move(t.trigger), std::move(t.to));
  }
  return controller;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, std::string_view source) {
  try {
    return Read(DataReader(data, ""));
  } catch (const DataReader::Refused& e) {
    Log::Error("{}: {}", source, e.what());
    return std::nullopt;
  }
}

int AnimatorController::FindState(std::string_view name) const {
  // With duplicate names the first state added wins.
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

uint64_t AnimatorController::TriggerBit(int id) const {
  for (size_t i = 0; i < triggers_.size(); ++i) {
    if (triggers_[i] == id) return uint64_t{1} << i;
  }
  return 0;
}

int AnimatorController::NextState(int current, uint64_t pendingTriggers) const {
  for (const ResolvedTransition& t : resolved_) {
    if (t.to < 0) continue;
    // With state 2 current, an any-state transition to 2 is passed over, but one explicitly from 2
    // to 2 matches and returns 2.
    const bool fromHere = t.from == current || (t.from < 0 && t.to != current);
    if (fromHere && (pendingTriggers & t.triggerBit) != 0) return t.to;
  }
  return -1;
}

// States may be added after the transitions that name them, so names resolve again on each change.
void AnimatorController::Resolve() {
  // Both lists are rebuilt together because bits follow the order in which resolved transitions
  // first use a trigger. Bits can therefore move: if "a" leaves a state not yet added and "b"
  // resolves, "b" has bit 1; once that state is added, "a" takes 1 and "b" becomes 2. Don't keep
  // bits across a change.
  resolved_.clear();
  triggers_.clear();
  for (const AnimatorTransition& t : transitions_) {
    const int from = t.from.empty() ? -1 : FindState(t.from);
    // Skipped, since -1 in the resolved entry would turn a missing source state into "any state".
    // A missing target is kept as -1 and passed over by NextState.
    if (!t.from.empty() && from < 0) continue;
    const int id = Animator::StringToHash(t.trigger);
    if (TriggerBit(id) == 0 && triggers_.size() < kMaxTriggers) triggers_.push_back(id);
    assert(TriggerBit(id) != 0 && "more triggers than an animator keeps pending");
    resolved_.push_back({from, TriggerBit(id), FindState(t.to)});
  }
}

}  // namespace nk
