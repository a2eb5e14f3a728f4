#include "platform/ProcessState.h"

#include <vector>

namespace nk {

namespace {

// A function-local list, so registrations from other files' static initialisers always find it built.
std::vector<ProcessState::Reset>& Resets() {
  static std::vector<ProcessState::Reset> resets;
  return resets;
}

}  // namespace

bool ProcessState::Register(Reset reset) {
  Resets().push_back(reset);
  return true;
}

void ProcessState::ResetAll() {
  for (Reset reset : Resets()) reset();
}

}  // namespace nk
