/*
 * SetTrigger only marks a bit; OnFrame takes all marked bits, asks the controller for the next
 * state, advances the clock and writes the sprite name to the renderer. Play and SetController do
 * not wait for that and go through Enter at once. While state_ is -1 there is nothing to show, and
 * OnFrame stops before it reaches Advance, which indexes the states unchecked.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace nk {

namespace {

// Names seen by StringToHash, so the request history can show names for ids.
std::unordered_map<int, std::string>& HashNames() {
  // Built on the first call, because static ids such as PlayerMovement::Walk are hashed during
  // static initialisation, when a plain global map might not exist yet.
  static std::unordered_map<int, std::string> names;
  return names;
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

}  // namespace

std::string AnimatorRequest::name() const {
  const auto& names = HashNames();
  const auto found = names.find(id);
  return found != names.end() ? found->second : "#" + std::to_string(id);
}

int Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Without the cast, bytes above 127 would sign-extend where char is signed and give another
    // id.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  const int id = static_cast<int>(hash);
  auto& names = HashNames();
  if (!names.contains(id)) names.emplace(id, std::string(name));
  return id;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // These bits came from the previous controller and could stand for other triggers in the new
  // one.
  pendingTriggers_ = 0;
  state_ = -1;
  if (controller_ != nullptr && !controller_->states().empty()) Enter(0);
}

void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

void Animator::SetTrigger(int id) {
  const bool dropped = !isActiveAndEnabled();
  Record(AnimatorRequest::Kind::Trigger, id, dropped);
  if (dropped || controller_ == nullptr) return;
  // The same trigger given twice before the next update sets one bit and counts once.
  pendingTriggers_ |= controller_->TriggerBit(id);
}

void Animator::Play(std::string_view stateName) {
  // Recorded before the look-up, so a request for an unknown state shows in the history too.
  Record(AnimatorRequest::Kind::Play, StringToHash(stateName), false);
  const int state = controller_ != nullptr ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warn("animator on '{}' has no state '{}'", gameObject().name(), stateName);
    return;
  }
  Enter(state);
}

const std::string& Animator::currentState() const {
  return state_ >= 0 ? controller_->states()[static_cast<size_t>(state_)].name : EmptyText();
}

const std::string& Animator::currentSprite() const {
  if (state_ < 0) return EmptyText();
  const auto& sprites = controller_->states()[static_cast<size_t>(state_)].sprites;
  return sprites.empty() ? EmptyText() : sprites[static_cast<size_t>(frame_)];
}

void Animator::OnFrame() {
  const uint64_t pending = std::exchange(pendingTriggers_, 0);
  if (state_ < 0) return;
  const int next = pending != 0 ? controller_->NextState(state_, pending) : -1;
  if (next >= 0) Enter(next);
  if (enteredFrame_ != Time::frameCount()) Advance(Time::deltaTime());
  ShowSprite();
}

void Animator::Record(AnimatorRequest::Kind kind, int id, bool dropped) {
  history_[recorded_ % kHistory] = {kind, id, dropped};
  ++recorded_;
}

std::vector<AnimatorRequest> Animator::requests() const {
  std::vector<AnimatorRequest> latest;
  // After 40 requests this runs from 8 to 39: slots 8 to 31, then 0 to 7, which hold the newest.
  // After 5 it starts at 0.
  for (size_t i = recorded_ - std::min(recorded_, kHistory); i < recorded_; ++i) latest.push_back(history_[i % kHistory]);
  return latest;
}

void Animator::Enter(int state) {
  state_ = state;
  frame_ = 0;
  elapsed_ = 0.0f;
  enteredFrame_ = Time::frameCount();
  ShowSprite();
}

void Animator::Advance(float seconds) {
  const AnimationState& state = controller_->states()[static_cast<size_t>(state_)];
  const int count = static_cast<int>(state.sprites.size());
  if (count == 0 || state.framesPerSecond <= 0.0f) return;  // a still state
  elapsed_ += seconds;
  const float length = static_cast<float>(count) / state.framesPerSecond;
  // Within the first round fmod would give `elapsed_` back unchanged (the time never runs
  // backwards), so the call is made only once the loop comes round.
  if (elapsed_ >= length) elapsed_ = state.loop ? std::fmod(elapsed_, length) : length;
  // With 4 sprites at 8 per second the length is 0.5 s, and 0.3 s gives 2.4, so sprite 2. A state
  // that does not loop rests at 0.5 s, which gives 4; the bound keeps it on the last sprite, 3.
  frame_ = std::min(static_cast<int>(elapsed_ * state.framesPerSecond), count - 1);
}

// While enabled the animator owns the picture; once disabled, whatever the game shows stays.
void Animator::ShowSprite() {
  const std::string& sprite = currentSprite();
  if (sprite.empty()) return;
  SpriteRenderer* renderer = Renderer();
  if (renderer != nullptr && renderer->sprite != sprite) renderer->sprite = sprite;
}

SpriteRenderer* Animator::Renderer() {
  // A failed search leaves the index at -1, so a renderer added later is still found. Once set,
  // the index relies on the components keeping their places.
  if (rendererIndex_ < 0) return FindRenderer();
  return static_cast<SpriteRenderer*>(gameObject().componentAt(rendererIndex_));
}

SpriteRenderer* Animator::FindRenderer() {
  SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
  if (renderer != nullptr) rendererIndex_ = detail::IndexOf(renderer);
  return renderer;
}

}  // namespace nk
