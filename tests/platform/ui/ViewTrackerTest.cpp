#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/ViewTracker.h"

namespace nk {
namespace {

using testing::UiFixture;

// A projectile-like mover that counts how often it was told it left the view.
class Shot : public Behaviour<Shot> {
 public:
  Vec2 velocity{};
  int leftView = 0;
  void OnFrame() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime()); }
  void OnLeftView() override { leftView += 1; }
};

Shot& MakeShot(Scene& s, Vec2 at, Vec2 velocity, bool reports = true) {
  GameObject& o = s.CreateObject("shot");
  o.transform().SetPosition(at);
  o.AddComponent<SpriteRenderer>("projectile.arrow", Vec2{0.5f, 0.5f}).reportsLeftView = reports;
  Shot& shot = o.AddComponent<Shot>();
  shot.velocity = velocity;
  return shot;
}

// The view is x in [-8.89, 8.89], y in [-5, 5] at the default 1280×720 and size 5.
TEST(ViewTracker, ABodyLeavingTheViewReportsOnce) {
  UiFixture f;
  Shot& shot = MakeShot(f.scene(), {8.0f, 0.0f}, {60.0f, 0.0f});  // one unit a frame
  f.Frames(1);
  EXPECT_EQ(shot.leftView, 0) << "still overlapping the edge";
  f.Frames(1);
  EXPECT_EQ(shot.leftView, 1);
  f.Frames(30);
  EXPECT_EQ(shot.leftView, 1) << "stays outside: no repeat";
}

TEST(ViewTracker, NeverVisibleHiddenAndUnflaggedDrawingsGetNothing) {
  UiFixture f;
  Shot& offscreen = MakeShot(f.scene(), {-30.0f, 0.0f}, {-60.0f, 0.0f});
  Shot& quiet = MakeShot(f.scene(), {0.0f, 0.0f}, {0.0f, 0.0f}, false);
  Shot& hidden = MakeShot(f.scene(), {0.0f, 0.0f}, {0.0f, 0.0f});
  f.Frames(2);
  quiet.transform().SetPosition({50, 50});
  hidden.gameObject().SetActive(false);
  hidden.transform().SetPosition({50, 50});
  f.Frames(3);
  hidden.gameObject().SetActive(true);  // shown again outside: it was never seen since
  f.Frames(3);
  EXPECT_EQ(offscreen.leftView, 0);
  EXPECT_EQ(quiet.leftView, 0);
  EXPECT_EQ(hidden.leftView, 0);
}

TEST(ViewTracker, TheCameraMovingAwayCountsAndACopyStartsUnseen) {
  GameObject* tmpl = nullptr;
  UiFixture f([&](Scene& s) {
    tmpl = &s.CreateTemplate("arrow");
    tmpl->AddComponent<SpriteRenderer>("projectile.arrow").reportsLeftView = true;
    tmpl->AddComponent<Shot>();
  });
  GameObject* first = f.scene().Instantiate(*tmpl, {0, 0});
  f.Frames(1);
  f.camera->transform().SetPosition({100, 0});
  f.Frames(1);
  EXPECT_EQ(first->GetComponent<Shot>()->leftView, 1);
  // A copy of a drawing that was seen starts unseen: out of view, it never reports.
  f.camera->transform().SetPosition({0, 0});
  f.Frames(1);
  GameObject* second = f.scene().Instantiate(*first, {50, 0});
  second->GetComponent<Shot>()->leftView = 0;
  f.Frames(2);
  EXPECT_EQ(second->GetComponent<Shot>()->leftView, 0);
}

// Names of the listed drawings in draw-tie order; a blank for one that left during the frame.
std::vector<std::string> Listed(Scene& s) {
  std::vector<std::string> names;
  for (const SpriteRenderer* r : s.view().renderers()) names.push_back(r != nullptr ? r->gameObject().name() : "");
  return names;
}

TEST(ViewTracker, DrawingsKeepTheirShowOrderAsOthersLeaveAndReturn) {
  UiFixture f;
  Shot* shots[4];
  for (int i = 0; i < 4; ++i) shots[i] = &MakeShot(f.scene(), {0, 0}, {0, 0}, i % 2 == 0);
  for (int i = 0; i < 4; ++i) shots[i]->gameObject().SetName(std::string(1, static_cast<char>('a' + i)));
  f.Frames(1);
  shots[1]->gameObject().SetActive(false);
  f.scene().Destroy(&shots[2]->gameObject());
  EXPECT_EQ(Listed(f.scene()), (std::vector<std::string>{"a", "", "c", "d"})) << "blanked at once";
  f.Frames(2);  // a destroyed drawing goes at the very end of its frame, after the tracker's turn
  EXPECT_EQ(Listed(f.scene()), (std::vector<std::string>{"a", "d"}));
  shots[1]->gameObject().SetActive(true);
  EXPECT_EQ(Listed(f.scene()), (std::vector<std::string>{"a", "d", "b"})) << "shown again: last";
  // The reporting drawings that stayed still report after the lists closed up.
  f.camera->transform().SetPosition({100, 0});
  f.Frames(1);
  EXPECT_EQ(shots[0]->leftView, 1);
  EXPECT_EQ(shots[3]->leftView, 0);
}

TEST(SpriteRenderer, NegativeScaleMirrorsTheCorners) {
  UiFixture f;
  GameObject& o = f.scene().CreateObject("zombie");
  auto& sr = o.AddComponent<SpriteRenderer>("zombie.walker.walk.0", Vec2{2.0f, 1.0f});
  sr.pivot = {0.5f, 0.0f};
  o.transform().SetPosition({1, 1});
  o.transform().SetLocalScale({-1, 1});
  const auto corners = sr.WorldCorners();
  EXPECT_EQ(corners[0], (Vec2{2, 1})) << "the image's bottom-left lands on the right";
  EXPECT_EQ(corners[2], (Vec2{0, 2}));
  const Rect bounds = sr.WorldBounds();
  EXPECT_EQ(bounds.min, (Vec2{0, 1}));
  EXPECT_EQ(bounds.max, (Vec2{2, 2}));
}

// Points about both edges of [low, high], and about the lines as far beyond them as the drawings
// below reach: well inside, a hair inside or outside, and well outside.
std::vector<float> EdgeNeighbours(float low, float high) {
  std::vector<float> xs;
  for (const float edge : {0.0f, -0.25f, -0.5f, -0.75f, -1.0f, -1.5f, -3.0f, -4.5f, -6.0f}) {
    for (const float d : {0.3f, 0.01f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 0.0f, -1e-6f, -1e-5f, -1e-4f, -1e-3f, -0.3f}) {
      xs.push_back(low + edge + d);
      xs.push_back(high - edge - d);
    }
  }
  return xs;
}

// The view tracker answers from a drawing's position when it lies far enough inside or outside
// the view; the answer must be the corners' own, right up to the view's edges, at any turn, scale,
// pivot, size and distance from the origin.
TEST(SpriteRenderer, OverlappingTheViewAgreesWithTheCorners) {
  UiFixture f;
  GameObject& o = f.scene().CreateObject("shot");
  auto& sr = o.AddComponent<SpriteRenderer>("projectile.arrow");
  int checked = 0;
  for (const float far : {0.0f, 3000.0f}) {
    const Rect view{{far - 8.0f, -5.0f}, {far + 8.0f, 5.0f}};
    for (const Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0.0f, 1.0f}, Vec2{1.0f, 0.0f}, Vec2{1.5f, -0.5f}}) {
      for (const float angle : {0.0f, 37.0f, 90.0f, 181.0f, -45.0f}) {
        for (const Vec2 scale : {Vec2{1.0f, 1.0f}, Vec2{-2.0f, 0.5f}, Vec2{1e-3f, 1e-3f}}) {
          for (const Vec2 size : {Vec2{0.5f, 0.25f}, Vec2{3.0f, -1.0f}}) {
            for (const float x : EdgeNeighbours(view.min.x, view.max.x)) {
              sr.pivot = pivot;
              sr.size = size;
              o.transform().SetPosition({x, 0.0f});
              o.transform().SetRotation(angle);
              o.transform().SetLocalScale(scale);
              EXPECT_EQ(sr.BoundsOverlap(view), sr.WorldBounds().Overlaps(view)) << x << " " << angle << " " << pivot.x;
              ++checked;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}
}  // namespace
}  // namespace nk
