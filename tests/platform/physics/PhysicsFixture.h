#pragma once
// A fresh engine and scene for physics tests, stepped one physics step per frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MemoryStore.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace nk::testing {

class PhysicsFixture {
 public:
  explicit PhysicsFixture(std::function<void(Scene&)> build = {}) : engine_(store_) {
    engine_.RegisterScene(0, [build](Scene& s) {
      if (build) build(s);
    });
    engine_.LoadScene(0);
  }
  Scene& scene() { return engine_.scene(); }
  PhysicsWorld& physics() { return engine_.scene().physics(); }
  // Frames of exactly one physics step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(Time::kFixedStep);
  }
  void Frame(float seconds) { engine_.RunFrame(seconds); }

 private:
  MemoryStore store_;
  Engine engine_;
};

// An object at `at` with a circle collider, and a body of `type` when given.
inline GameObject& Circle(Scene& s, std::string name, Vec2 at, float radius, std::optional<BodyType> type = {}) {
  GameObject& o = s.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  if (type) o.AddComponent<Rigidbody2D>().SetBodyType(*type);
  o.AddComponent<Collider2D>().SetCircle(radius);
  return o;
}

inline GameObject& Box(Scene& s, std::string name, Vec2 at, Vec2 size) {
  GameObject& o = s.CreateObject(std::move(name));
  o.transform().SetPosition(at);
  o.AddComponent<Collider2D>().SetBox(size);
  return o;
}

}  // namespace nk::testing
