#pragma once
// A fresh engine with an in-memory store and one scene built by the test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace nk::testing {

class EngineFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit EngineFixture(std::function<void(Scene&)> build = {}) : engine_(store_) {
    engine_.RegisterScene(0, [build](Scene& s) {
      if (build) build(s);
    });
    engine_.LoadScene(0);
  }
  Engine& engine() { return engine_; }
  Scene& scene() { return engine_.scene(); }
  MemoryStore& store() { return store_; }
  void Frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(seconds);
  }

 private:
  MemoryStore store_;
  Engine engine_;
};

// Records hook calls of every Probe into one shared journal.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace nk::testing
