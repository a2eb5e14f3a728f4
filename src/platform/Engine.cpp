#include "platform/Engine.h"

#include <cassert>
#include <utility>

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/PointerDispatcher.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ViewTracker.h"

namespace nk {

namespace {
// A background load takes this many frames before the new scene replaces the old one.
constexpr int kBackgroundLoadFrames = 2;
}  // namespace

Engine::Engine(KeyValueStore& store, HostSetup host) : store_(&store), host_(std::move(host)) {
  // An engine made while another runs (a test's second, fresh world) is current until it goes.
  previous_ = current_;
  current_ = this;
  Time::Reset();
  Random::Seed(Random::kDefaultSeed);  // every engine, so every test, starts the same sequence
  Input::Reset();
  Audio::Reset();
  ProcessState::ResetAll();
}

Engine::~Engine() {
  scene_.reset();
  routines_.Clear();
  store_->Flush();
  current_ = previous_;
}

Engine& Engine::current() {
  assert(current_ != nullptr);
  return *current_;
}

void Engine::RegisterScene(int index, SceneBuilder builder) { builders_[index] = std::move(builder); }

void Engine::LoadScene(int index) {
  if (!builders_.contains(index)) {
    Log::Error("no scene {}", index);
    return;
  }
  if (scene_ == nullptr) {
    BuildScene(index);
    return;
  }
  pendingLoad_ = index;
}

const SceneLoad& Engine::LoadSceneAsync(int index) {
  backgroundLoad_ = SceneLoad{index, 0.0f, false};
  backgroundFrames_ = 0;
  return backgroundLoad_;
}

void Engine::Post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

void Engine::DeliverAnswers() {
  std::vector<std::function<void()>> batch;
  batch.swap(answers_);
  for (auto& answer : batch) answer();
}

void Engine::BuildScene(int index) {
  auto next = std::make_unique<Scene>(*this, index);
  if (scene_ != nullptr) scene_->Unload(*next);
  scene_.reset();  // the old scene's destroy steps ran in Unload
  scene_ = std::move(next);
  scene_->BeginBuild();
  builders_.at(index)(*scene_);
  scene_->EndBuild();
}

void Engine::ApplySceneChange() {
  if (backgroundLoad_.index >= 0 && !backgroundLoad_.done) {
    backgroundFrames_ += 1;
    backgroundLoad_.progress = static_cast<float>(backgroundFrames_) / kBackgroundLoadFrames;
    if (backgroundFrames_ >= kBackgroundLoadFrames) {
      backgroundLoad_.done = true;
      backgroundLoad_.progress = 1.0f;
      if (pendingLoad_ < 0) pendingLoad_ = backgroundLoad_.index;
    }
  }
  if (pendingLoad_ < 0) return;
  const int index = pendingLoad_;
  pendingLoad_ = -1;
  backgroundLoad_ = SceneLoad{};
  BuildScene(index);
}

// The frame, step by step. This is the only place that decides the order.
void Engine::RunFrame(float realSeconds) {
  assert(scene_ != nullptr);
  Scene& s = *scene_;

  // 1. Begin: the real frame time, capped; the scaled time follows the time scale.
  Time::BeginFrame(realSeconds);
  // 2. Answers from outside services, in arrival order, on this thread.
  DeliverAnswers();
  // 3. This frame's input snapshot.
  Input::BeginFrame();
  // 4. Start steps of everything that came alive since the last start point.
  s.RunPendingStarts();
  // 5. Fixed physics steps, as many as the scaled time allows (none at time scale 0).
  while (Time::TakePhysicsStep()) {
    Time::SetInPhysicsStep(true);
    s.physics().PullTransforms();
    s.RunPhysicsHooks();
    s.physics().Advance(Time::fixedDeltaTime());
    s.physics().DispatchContacts();
    Time::SetInPhysicsStep(false);
  }
  // 6. World pointer events (before the per-frame steps, so a press is seen first).
  s.pointer().DispatchWorld();
  // 7. Interface pointer events, then the handlers bound to them.
  s.pointer().DispatchInterface();
  // 8. Starts of objects made in steps 5 to 7.
  s.RunPendingStarts();
  // 9. Per-frame steps.
  s.RunFrameSteps();
  // 10. Routines whose wait is over, then the repeating calls that are due.
  routines_.ResumeDue();
  // 11. Drawing.
  if (renderer_ != nullptr) renderer_->Draw(s);
  // 12. Drawings that left the camera's view.
  s.view().Update();
  // 13. Routines waiting for the end of the frame; then this frame's store writes commit.
  routines_.ResumeEndOfFrame();
  store_->EndFrame();
  // 14. Removal of destroyed objects.
  s.FlushDestroyed();
  // 15. A scene change that is due.
  ApplySceneChange();
}

}  // namespace nk
