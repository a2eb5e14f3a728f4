// Bodies: velocity, transform-driven movers, pushes, mass, and copies from templates.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace nk::testing {
namespace {

TEST(Rigidbody2D, VelocityIsInUnitsPerSecondAndWritesBack) {
  PhysicsFixture f([](Scene& s) {
    GameObject& parent = s.CreateObject("Enemies");
    parent.transform().SetPosition({3, 1});
    GameObject& o = s.CreateObject("mover", &parent);
    // The velocity is in world units while the object hangs under a parent at (3, 1), so the
    // write-back has to take the parent's offset into account.
    o.AddComponent<Rigidbody2D>().SetVelocity({5, 0});
    o.AddComponent<Collider2D>().SetCircle(0.25f);
  });
  // 50 steps make one second at 0.02 s each, so 5 units per second lead from x = 3 to x = 8.
  f.Steps(50);
  const Vec2 at = f.scene().FindByName("mover")->transform().position();
  EXPECT_NEAR(at.x, 8.0f, 1e-3f);
  EXPECT_NEAR(at.y, 1.0f, 1e-5f);
}

// A kinematic body moved through its transform is where the object is at the next step.
TEST(Rigidbody2D, TransformMovesTheBody) {
  PhysicsFixture f([](Scene& s) { Circle(s, "soldier", {0, 0}, 0.5f, BodyType::Kinematic); });
  GameObject& soldier = *f.scene().FindByName("soldier");
  soldier.transform().SetPosition({4, 2});
  soldier.transform().SetRotation(90);
  f.Steps(1);
  // Queries must see the body at its new place and no longer at the old one, so the move has
  // reached physics and not just the transform.
  ASSERT_EQ(f.physics().OverlapCircle({4, 2}, 0.1f).size(), 1u);
  EXPECT_TRUE(f.physics().OverlapCircle({0, 0}, 0.1f).empty());
  EXPECT_EQ(soldier.transform().position(), Vec2(4, 2)) << "not moved back by the step";
  EXPECT_NEAR(soldier.transform().rotation(), 90.0f, 1e-4f);
}

// A dynamic body overlapping solid scenery is pushed out and stopped, without turning.
TEST(Rigidbody2D, SolidsStopDynamicBodies) {
  PhysicsFixture f([](Scene& s) {
    // The wall covers x from 0.5 to 1.5 and the circle's rim starts at 0.5, so the zombie has no
    // room to move right. Unhindered it would travel 2.4 units in the 60 steps. The bounds below
    // leave a little play for the solver.
    Box(s, "wall", {1, 0}, {1, 4});
    GameObject& z = Circle(s, "zombie", {0, 0}, 0.5f, BodyType::Dynamic);
    z.transform().SetRotation(30);
    z.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  });
  f.Steps(60);
  const Transform& z = f.scene().FindByName("zombie")->transform();
  EXPECT_LT(z.position().x, 0.01f);
  EXPECT_GT(z.position().x, -0.1f);
  EXPECT_NEAR(z.rotation(), 30.0f, 1e-3f);
}

// A kinematic body standing still rests between steps: it still stops what walks into it, and a
// velocity given later moves it.
TEST(Rigidbody2D, StillKinematicBodiesPushAndWakeToAVelocity) {
  PhysicsFixture f([](Scene& s) {
    Circle(s, "soldier", {0, 0}, 0.5f, BodyType::Kinematic);
    // The radii add up to 1, so the zombie has to stop near x = 1. Without the soldier it would
    // reach 1.5 - 2.4 = -0.9.
    Circle(s, "zombie", {1.5f, 0}, 0.5f, BodyType::Dynamic).GetComponent<Rigidbody2D>()->SetVelocity({-2, 0});
  });
  f.Steps(60);
  GameObject& soldier = *f.scene().FindByName("soldier");
  EXPECT_GT(f.scene().FindByName("zombie")->transform().position().x, 0.99f);
  EXPECT_EQ(soldier.transform().position(), Vec2(0, 0));
  // The soldier has been still for 60 steps, so setting a velocity must also wake its body: 10
  // steps at 5 units per second give y = 1.
  soldier.GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
  f.Steps(10);
  EXPECT_NEAR(soldier.transform().position().y, 1.0f, 1e-4f);
}

TEST(Rigidbody2D, HeavierBodiesArePushedLess) {
  PhysicsFixture f([](Scene& s) {
    // The centres are 0.8 apart and the radii add up to 1, so the solver has to part the two by
    // about 0.2.
    Circle(s, "light", {-0.4f, 0}, 0.5f, BodyType::Dynamic);
    Circle(s, "heavy", {0.4f, 0}, 0.5f, BodyType::Dynamic).GetComponent<Rigidbody2D>()->SetMass(9);
  });
  f.Steps(30);
  // Takes off the starting positions, leaving how far each body was pushed.
  const float light = f.scene().FindByName("light")->transform().position().x + 0.4f;
  const float heavy = f.scene().FindByName("heavy")->transform().position().x - 0.4f;
  EXPECT_LT(light, -0.1f);
  // The push is shared in inverse proportion to mass, in opposite directions: with masses 1 and 9
  // the heavy body moves a ninth as far, hence the negative ratio.
  EXPECT_NEAR(heavy / light, -1.0f / 9.0f, 0.02f);
}

// A collider becomes part of a body added after it, and scenery again once the body is disabled.
TEST(Rigidbody2D, CollidersFollowTheBodyOfTheirObject) {
  // No body type is given, so the hero starts as a collider alone.
  PhysicsFixture f([](Scene& s) { Circle(s, "hero", {0, 0}, 0.5f); });
  GameObject& hero = *f.scene().FindByName("hero");
  Collider2D& collider = *hero.GetComponent<Collider2D>();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  Rigidbody2D& body = hero.AddComponent<Rigidbody2D>();
  body.SetVelocity({5, 0});
  // The link must hold as soon as the body is added, before a step has run.
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  f.Steps(10);
  EXPECT_NEAR(hero.transform().position().x, 1.0f, 1e-4f);
  // Disabling detaches the collider at once, and the next 10 steps must leave the object at x = 1
  // although the velocity is kept.
  body.SetEnabled(false);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  EXPECT_EQ(body.velocity(), Vec2(5, 0)) << "kept for when the body comes back";
  f.Steps(10);
  EXPECT_NEAR(hero.transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(f.physics().OverlapCircle({1, 0}, 0.1f).size(), 1u) << "still scenery where it stopped";
}

TEST(Rigidbody2D, TemplateCopiesTakeSettingsAndGetTheirOwnBodies) {
  // Lives outside the builder so that the test can instantiate the template and inspect it
  // afterwards.
  Ref<GameObject> tmpl;
  PhysicsFixture f([&](Scene& s) {
    GameObject& t = s.CreateTemplate("arrow");
    Rigidbody2D& body = t.AddComponent<Rigidbody2D>();
    body.SetBodyType(BodyType::Kinematic);
    body.SetVelocity({0, 10});
    Collider2D& c = t.AddComponent<Collider2D>();
    c.SetCircle(0.2f, {0, 0.1f});
    c.SetSensor(true);
    c.pointerOrder = 3;
    tmpl = &t;
  });
  // Two copies are made 5 apart, and both must move: a body shared between them could not satisfy
  // both checks. 5 steps at 10 units per second give y = 1.
  GameObject* a = f.scene().Instantiate(*tmpl, {0, 0});
  GameObject* b = f.scene().Instantiate(*tmpl, {5, 0});
  f.Steps(5);
  EXPECT_NEAR(a->transform().position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(b->transform().position().y, 1.0f, 1e-4f);
  const Collider2D& copy = *b->GetComponent<Collider2D>();
  EXPECT_TRUE(copy.isSensor());
  EXPECT_EQ(copy.radius(), 0.2f);
  EXPECT_EQ(copy.offset(), Vec2(0, 0.1f));
  EXPECT_EQ(copy.pointerOrder, 3);
  EXPECT_EQ(b->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
  EXPECT_FALSE(tmpl->GetComponent<Collider2D>()->inPhysics()) << "templates stay out of physics";
  // The copy stands at (5, 1) and its circle is set 0.1 higher, so the small query at (5, 1.1)
  // hits the circle's centre.
  EXPECT_EQ(f.physics().OverlapCircle({5, 1.1f}, 0.05f).size(), 1u);
}

}  // namespace
}  // namespace nk::testing
