#include "platform/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Log.h"

namespace nk {

namespace {

std::optional<AnimationState> ParseState(const nlohmann::json& entry, std::string_view source) {
  AnimationState state;
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
    Log::Error("{}: an animation state needs a \"name\"", source);
    return std::nullopt;
  }
  state.name = entry["name"].get<std::string>();
  const auto sprites = entry.find("sprites");
  if (sprites == entry.end() || !sprites->is_array() || sprites->empty() ||
      !std::all_of(sprites->begin(), sprites->end(), [](const auto& s) { return s.is_string(); })) {
    Log::Error("{}: state \"{}\" needs a non-empty list of sprite ids", source, state.name);
    return std::nullopt;
  }
  for (const auto& sprite : *sprites) state.sprites.push_back(sprite.get<std::string>());
  state.framesPerSecond = entry.value("fps", state.framesPerSecond);
  state.loop = entry.value("loop", state.loop);
  if (state.framesPerSecond <= 0.0f) {
    Log::Error("{}: state \"{}\" needs a positive \"fps\"", source, state.name);
    return std::nullopt;
  }
  return state;
}

std::optional<AnimatorTransition> ParseTransition(const nlohmann::json& entry, std::string_view source) {
  if (!entry.is_object() || !entry.contains("trigger") || !entry.contains("to") || !entry["trigger"].is_string() ||
      !entry["to"].is_string() || (entry.contains("from") && !entry["from"].is_string())) {
    Log::Error("{}: a transition needs a \"trigger\" and a \"to\" (and may name a \"from\")", source);
    return std::nullopt;
  }
  return AnimatorTransition{entry.value("from", std::string{}), entry["trigger"].get<std::string>(),
                            entry["to"].get<std::string>()};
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

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& data, std::string_view source) {
  if (!data.is_object() || !data.contains("states") || !data["states"].is_array() || data["states"].empty()) {
    Log::Error("{}: an animator needs a non-empty \"states\" list", source);
    return std::nullopt;
  }
  AnimatorController controller;
  for (const auto& entry : data["states"]) {
    auto state = ParseState(entry, source);
    if (!state) return std::nullopt;
    controller.AddState(std::move(*state));
  }
  for (const auto& entry : data.value("transitions", nlohmann::json::array())) {
    auto transition = ParseTransition(entry, source);
    if (!transition) return std::nullopt;
    const bool known = controller.FindState(transition->to) >= 0 &&
                       (transition->from.empty() || controller.FindState(transition->from) >= 0);
    if (!known) {
      Log::Error("{}: transition on \"{}\" names a state that does not exist", source, transition->trigger);
      return std::nullopt;
    }
    controller.AddTransition(std::move(transition->from), std::move(transition->trigger), std::move(transition->to));
  }
  return controller;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::NextState(int current, const std::vector<int>& pendingTriggers) const {
  for (const ResolvedTransition& t : resolved_) {
    if (t.to < 0) continue;
    const bool fromHere = t.from == current || (t.from < 0 && t.to != current);
    if (fromHere && std::find(pendingTriggers.begin(), pendingTriggers.end(), t.triggerId) != pendingTriggers.end()) {
      return t.to;
    }
  }
  return -1;
}

// States may be added after the transitions that name them, so names resolve again on each change.
void AnimatorController::Resolve() {
  resolved_.clear();
  for (const AnimatorTransition& t : transitions_) {
    const int from = t.from.empty() ? -1 : FindState(t.from);
    if (!t.from.empty() && from < 0) continue;
    resolved_.push_back({from, Animator::StringToHash(t.trigger), FindState(t.to)});
  }
}

}  // namespace nk
