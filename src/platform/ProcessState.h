#pragma once
// State the game keeps for the whole process, outside any scene (the stage choice, shared lists,
// a few flags), goes back to its starting values whenever an engine is made, so a second engine
// (the next test, a fresh run) starts exactly as the first did. The file that defines such state
// registers how to reset it, from a static initialiser:
//   const bool kRegistered = ProcessState::Register([] { counter = 0; });
// A file that is not linked into a program has no state there to reset.
namespace nk {

class ProcessState {
 public:
  using Reset = void (*)();

  // Always true, so it can initialise a constant.
  static bool Register(Reset reset);
  // Every registered reset, in registration order; every new engine calls this.
  static void ResetAll();
};

}  // namespace nk
