#pragma once
// The engine's clocks. Game code reads the scaled frame time through Time::deltaTime(); inside a
// physics step (and the contact callbacks it delivers) that reads the fixed step instead.
#include <cstdint>

namespace nk {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A slow frame (a scene load, a suspended app) never counts for more than this.
  static constexpr float kMaxFrame = 1.0f / 3.0f;

  static float deltaTime() { return state().inPhysicsStep ? kFixedStep : state().delta; }
  static float unscaledDeltaTime() { return state().unscaledDelta; }
  static float fixedDeltaTime() { return kFixedStep; }
  static float timeScale() { return state().scale; }
  static void SetTimeScale(float scale) { state().scale = scale < 0.0f ? 0.0f : scale; }
  // Scaled seconds since the engine started, at the start of this frame.
  static double scaledTime() { return state().scaledTotal; }
  static double unscaledTime() { return state().unscaledTotal; }
  static uint64_t frameCount() { return state().frame; }

  // Engine side: the frame loop drives these.
  static void Reset();
  static void BeginFrame(float realSeconds);
  // True while another fixed step is due; consumes it.
  static bool TakePhysicsStep();
  static void SetInPhysicsStep(bool inside) { state().inPhysicsStep = inside; }

 private:
  struct State {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    double scaledTotal = 0.0;
    double unscaledTotal = 0.0;
    double physicsDebt = 0.0;
    uint64_t frame = 0;
    bool inPhysicsStep = false;
  };
  // Here rather than behind a call: every step reads the frame time, a few thousand times a frame.
  static State& state() { return state_; }
  static State state_;
};

inline constinit Time::State Time::state_{};

}  // namespace nk
