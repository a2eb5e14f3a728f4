// Circle overlap and pointer look-ups: exact shapes, creation order, and who takes part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace nk::testing {
namespace {

// Keeps the order of the results, so comparing the lists also checks that colliders come back in
// creation order.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
  std::vector<std::string> names;
  for (const Collider2D* c : found) names.push_back(c->gameObject().name());
  return names;
}

// A 5×5 field of 1×1 tiles touching each other, lower-left corner at `origin`, created row by row.
void Tiles(Scene& s, Vec2 origin) {
  GameObject& field = s.CreateObject("Tiles");
  field.transform().SetPosition(origin);
  // Rows are the outer loop, so "tile 2 2" is older than "tile 1 3". The expected lists and the
  // pointer's choice by age rely on this.
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      GameObject& tile = s.CreateObject("tile " + std::to_string(x) + " " + std::to_string(y), &field);
      // A box is centred on its object, so the half puts tile edges on whole numbers. The position
      // is local, which lets the whole field move with its origin.
      tile.transform().SetLocalPosition({x + 0.5f, y + 0.5f});
      Collider2D& c = tile.AddComponent<Collider2D>();
      c.SetBox({1, 1});
      c.pointerSensitive = true;
    }
  }
}

// The footprint circle of radius 0.5 finds exactly the tiles a building stands on, wherever the map lies.
TEST(OverlapCircle, FootprintFindsExactlyTheTilesUnderIt) {
  for (Vec2 origin : {Vec2{0, 0}, Vec2{-7, -3}, Vec2{100, 50}}) {
    PhysicsFixture f([&](Scene& s) { Tiles(s, origin); });
    f.Steps(1);
    // (2, 3) is a corner shared by four tiles, and the circle reaches half a tile into each of
    // them.
    EXPECT_EQ(Names(f.physics().OverlapCircle(origin + Vec2{2, 3}, 0.5f)),
              (std::vector<std::string>{"tile 1 2", "tile 2 2", "tile 1 3", "tile 2 3"}))
        << "2x2 footprint, origin " << origin.x;
    // Here the circle fills one tile and its rim just touches the four neighbours' edges, which
    // must not count as overlap.
    EXPECT_EQ(Names(f.physics().OverlapCircle(origin + Vec2{2.5f, 3.5f}, 0.5f)),
              (std::vector<std::string>{"tile 2 3"}))
        << "1x1 footprint, origin " << origin.x;
  }
}

TEST(OverlapCircle, ExactShapesAndTheRim) {
  // The close pairs bracket computed distances. The turned box's end is 1 from its centre and
  // (0.9, 0.9) lies 1.273 along that axis, a gap of 0.273 between radii 0.27 and 0.28. The point
  // (1.5, 1.5) from the triangle's corner lies 1 / √2 = 0.707 beyond the hypotenuse, between 0.7
  // and 0.72.
  struct Case {
    const char* what;
    Vec2 centre;
    float radius;
    bool found;
  };
  // A circle of radius 1 at (0, 0), a box 2×1 at (10, 0) turned by 45°, a triangle (20,0) (22,0) (20,2),
  // a circle of radius 0.5 set 1 to the right of an object at (30, 0) turned by 90°. All are scenery.
  const std::vector<Case> cases = {
      {"circle rims touch", {3, 0}, 2.0f, false},
      {"circles overlap", {2.9f, 0}, 2.0f, true},
      {"short of the turned box's end (within Box2D's skin)", {10.9f, 0.9f}, 0.27f, false},
      {"reaching the turned box's end", {10.9f, 0.9f}, 0.28f, true},
      {"centre inside the triangle", {20.5f, 0.5f}, 0.01f, true},
      {"beyond the hypotenuse", {21.5f, 1.5f}, 0.7f, false},
      {"across the hypotenuse", {21.5f, 1.5f}, 0.72f, true},
      {"touching the triangle's base from below", {21, -0.5f}, 0.5f, false},
      {"an offset circle turns with its object", {30, 1.4f}, 0.2f, true},
      {"where the offset would lie unturned", {31, 0}, 0.4f, false},
  };
  PhysicsFixture f([](Scene& s) {
    Circle(s, "circle", {0, 0}, 1.0f);
    GameObject& box = Box(s, "box", {10, 0}, {2, 1});
    box.transform().SetRotation(45);
    GameObject& tri = s.CreateObject("triangle");
    tri.transform().SetPosition({20, 0});
    tri.AddComponent<Collider2D>().SetPolygon({{0, 2}, {0, 0}, {2, 0}});
    GameObject& turned = s.CreateObject("turned");
    turned.transform().SetPosition({30, 0});
    turned.transform().SetRotation(90);
    // The quarter turn carries the offset (1, 0) to (0, 1), so the circle's centre lies at (30, 1)
    // in the world.
    turned.AddComponent<Collider2D>().SetCircle(0.5f, {1, 0});
  });
  // The shapes stand far enough apart that a query meets one at most, so a size of 1 means the
  // intended shape was found.
  for (const Case& c : cases) {
    EXPECT_EQ(f.physics().OverlapCircle(c.centre, c.radius).size() == 1, c.found) << c.what;
  }
}

// Sensors and every layer take part; colliders that are out of physics do not.
TEST(OverlapCircle, WhoIsFound) {
  PhysicsFixture f([](Scene& s) {
    // Layer 5 is parted from itself to show that the collision matrix has no say in queries.
    s.physics().SetLayersCollide(5, 5, false);
    for (const char* name : {"solid", "sensor", "lonely layer", "disabled", "hidden", "destroyed"}) {
      Circle(s, name, {0, 0}, 0.5f, BodyType::Kinematic);
    }
    s.FindByName("sensor")->GetComponent<Collider2D>()->SetSensor(true);
    s.FindByName("lonely layer")->SetLayer(5);
    s.FindByName("disabled")->GetComponent<Collider2D>()->SetEnabled(false);
  });
  Scene& s = f.scene();
  // Hiding and destroying happen after the scene is built and no step follows, so both must take
  // the colliders out of queries at once.
  s.FindByName("hidden")->SetActive(false);
  GameObject* doomed = s.FindByName("destroyed");
  s.Destroy(doomed);
  // The query lies inside all six circles, so whoever is absent was left out for its state and not
  // its position.
  EXPECT_EQ(Names(f.physics().OverlapCircle({0.2f, 0}, 0.1f)),
            (std::vector<std::string>{"solid", "sensor", "lonely layer"}));
  EXPECT_EQ(doomed->name(), "destroyed") << "still readable until the end of the frame";
  // A radius of zero finds nothing, even at the centre of the circles.
  EXPECT_TRUE(f.physics().OverlapCircle({0, 0}, 0.0f).empty());
}

TEST(PointerColliderAt, PicksTheSensitiveOneByOrderThenAge) {
  PhysicsFixture f([](Scene& s) {
    Tiles(s, {0, 0});
    Box(s, "building", {1, 1}, {2, 2});  // covers four tiles but is not pointer-sensitive
  });
  PhysicsWorld& p = f.physics();
  // Turns the look-up into a name, with "none" for the null returned when no sensitive collider
  // lies under the point.
  auto at = [&](Vec2 point) {
    const Collider2D* c = p.PointerColliderAt(point);
    return c != nullptr ? c->gameObject().name() : std::string("none");
  };
  EXPECT_EQ(at({0.5f, 0.5f}), "tile 0 0");
  // Unlike the overlap query, a pointer on an edge counts as a hit: four tiles meet at (1, 1), and
  // "tile 1 1" was created last.
  EXPECT_EQ(at({1, 1}), "tile 1 1") << "a shared corner goes to the latest created";
  EXPECT_EQ(at({-0.5f, 0.5f}), "none");

  // Added after the scene was built and looked up without a step, so new colliders and later
  // changes of order must count immediately.
  GameObject& marker = Circle(f.scene(), "marker", {0.5f, 0.5f}, 0.3f);
  marker.GetComponent<Collider2D>()->pointerSensitive = true;
  marker.GetComponent<Collider2D>()->pointerOrder = -1;
  EXPECT_EQ(at({0.5f, 0.5f}), "tile 0 0") << "a lower order loses though newer";
  marker.GetComponent<Collider2D>()->pointerOrder = 1;
  EXPECT_EQ(at({0.5f, 0.5f}), "marker");
  // Hiding the top collider gives the point back to the tile beneath it.
  marker.SetActive(false);
  EXPECT_EQ(at({0.5f, 0.5f}), "tile 0 0");
}

TEST(Collider2D, RejectsShapesItCannotBuild) {
  // This collider belongs to no object, so just the setters' own checks are exercised. A refused
  // shape must leave the earlier one in place, here the default 1×1 box.
  Collider2D c;
  c.SetPolygon({{0, 0}, {1, 1}, {2, 2}});  // collinear
  c.SetPolygon({{0, 0}, {1, 0}});
  c.SetBox({0, 1});
  c.SetCircle(-1);
  EXPECT_EQ(c.shape(), Collider2D::Shape::Box);
  EXPECT_EQ(c.size(), Vec2(1, 1));
  std::vector<Vec2> nine;
  // Nine steps of 40 degrees go once round a full turn. A Box2D polygon holds eight corners by
  // default, so the count alone is the reason to refuse.
  for (int i = 0; i < 9; ++i) nine.push_back(math::RightAxis(i * 40.0f));
  c.SetPolygon(nine);
  EXPECT_EQ(c.shape(), Collider2D::Shape::Box) << "more corners than a physics polygon holds";
  // The stored outline is convex: (1, 0.5) lies inside the other four points, so the shape is
  // accepted without it, not refused.
  c.SetPolygon({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}});  // the inner point is dropped
  EXPECT_EQ(c.points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

}  // namespace
}  // namespace nk::testing
