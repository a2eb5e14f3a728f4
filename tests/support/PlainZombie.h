#pragma once
// A bare zombie template for tests: tagged and layered as in a stage, a body and a circle, an
// Enemy that hits for 5, and one death effect; no art, no health bar.
#include <string>

#include "enemies/Enemy.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "scenes/PhysicsLayers.h"

namespace nk::testing {

inline GameObject& PlainZombieTemplate(Scene& s, const std::string& name, float speed, GameObject& deathEffect) {
  GameObject& z = s.CreateTemplate(name);
  z.SetTag("Enemy");
  z.SetLayer(layers::kZombies);
  z.AddComponent<Rigidbody2D>();
  z.AddComponent<Collider2D>().SetCircle(0.3f);
  Enemy& e = z.AddComponent<Enemy>();
  e.speed = speed;
  e.damage = 5.0f;
  e.isAnimated = true;
  e.deathTemplates.emplace_back(&deathEffect);
  return z;
}

}  // namespace nk::testing
