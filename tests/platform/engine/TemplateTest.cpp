/*
 * Builds small scenes in which templates are copied and transforms are moved, then checks the
 * results. The lambda given to `EngineFixture` has filled the captured handles by the time the
 * constructor returns, so they are declared ahead of the fixture. `Frames` drives start steps,
 * frame steps and removals. The transform tests run no frames: what a setter does must show in the
 * next read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/GameObject.h"

namespace nk {
namespace {

using testing::EngineFixture;

class Bar : public Behaviour<Bar> {
 public:
  float fill = 1.0f;
};

class Unit : public Behaviour<Unit> {
 public:
  Ref<Bar> healthBar;            // a part of the same template: remapped in copies
  Ref<GameObject> sharedTarget;  // an outside object: kept as it is
  int hp = 10;
};

TEST(TemplateTest, CopiesTakeTheTemplatesCurrentStateAndRemapItsOwnParts) {
  Ref<GameObject> tmplRef;
  Ref<GameObject> outside;
  EngineFixture f([&](Scene& s) {
    GameObject& tmpl = s.CreateTemplate("unit");
    GameObject& bar = s.CreateObject("bar", &tmpl);
    bar.transform().SetLocalPosition({0.0f, 0.5f});
    Unit& u = tmpl.AddComponent<Unit>();
    u.healthBar = &bar.AddComponent<Bar>();
    outside = &s.CreateObject("castle");
    u.sharedTarget = outside;
    tmplRef = &tmpl;
  });
  tmplRef->GetComponent<Unit>()->hp = 42;  // a change to the template shows in later copies

  // The child's local (0, 0.5) turned by 90 degrees becomes (-0.5, 0), so it must end up at (3 -
  // 0.5, 4) = (2.5, 4); without the turn it would be at (3, 4.5).
  GameObject* copy = f.scene().Instantiate(*tmplRef, {3.0f, 4.0f}, 90.0f);
  Unit* unit = copy->GetComponent<Unit>();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->hp, 42);
  ASSERT_TRUE(unit->healthBar);
  EXPECT_EQ(&unit->healthBar->gameObject(), copy->transform().child(0));
  EXPECT_NE(unit->healthBar.Get(), tmplRef->transform().child(0)->GetComponent<Bar>());
  EXPECT_EQ(unit->sharedTarget, outside);
  // The child sits at its local offset, turned with the copy.
  EXPECT_NEAR(copy->transform().child(0)->transform().position().x, 2.5f, 1e-5f);
  EXPECT_NEAR(copy->transform().child(0)->transform().position().y, 4.0f, 1e-5f);
}

// Counts its own steps; a self-reference shows the remapping of a recycled copy.
class Spark : public Behaviour<Spark> {
 public:
  Ref<Spark> self;
  int starts = 0;
  int frames = 0;
  void OnStart() override { ++starts; }
  void OnFrame() override { ++frames; }
};

TEST(TemplateTest, ARemovedOneObjectCopyComesBackAsAFreshCopy) {
  Ref<GameObject> tmpl;
  EngineFixture f([&](Scene& s) {
    tmpl = &s.CreateTemplate("spark");
    tmpl->SetTag("FX");
    Spark& spark = tmpl->AddComponent<Spark>();
    spark.self = &spark;
  });
  GameObject* first = f.scene().Instantiate(*tmpl, {1.0f, 1.0f});
  // Kept only to compare addresses: the handles below are expected to read none after the removal,
  // so they cannot show that the same memory is used again.
  const void* firstMemory = first;
  const Ref<GameObject> firstRef = first;
  const Ref<Spark> firstSpark = first->GetComponent<Spark>();
  first->SetTag("Used");
  first->transform().SetLocalScale({3.0f, 3.0f});
  f.Frames(2);
  f.scene().Destroy(first);
  f.scene().CreateObject("later");  // a newcomer between the removal and the copy
  // Removal takes place at the end of a frame, so the object can be reused only once this one has
  // run.
  f.Frames(1);
  tmpl->GetComponent<Spark>()->frames = 7;  // the template's state at copy time counts

  GameObject* second = f.scene().Instantiate(*tmpl, {2.0f, 2.0f});
  EXPECT_EQ(static_cast<const void*>(second), firstMemory) << "recycled, not allocated";
  EXPECT_FALSE(firstRef) << "a handle to the removed copy reads none";
  EXPECT_FALSE(firstSpark);
  Spark* spark = second->GetComponent<Spark>();
  EXPECT_EQ(spark->self.Get(), spark) << "its own parts remapped to the new copy";
  EXPECT_EQ(second->tag(), "FX");
  EXPECT_EQ(second->transform().localScale(), (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(second->transform().position(), (Vec2{2.0f, 2.0f}));
  // `later` was created after the first copy, so a copy put back at the old place in the list
  // would not be last.
  EXPECT_EQ(f.scene().objects().back().get(), second) << "the newest object";
  f.Frames(1);
  // One start means the copied count was 0, so the frames run so far did not start the template
  // itself. The frame count goes on from the copied 7 to 8.
  EXPECT_EQ(spark->starts, 1);
  EXPECT_EQ(spark->frames, 8);

  // A template that gained a component since makes a copy of its own.
  f.scene().Destroy(second);
  f.Frames(1);
  tmpl->AddComponent<Bar>();
  GameObject* third = f.scene().Instantiate(*tmpl);
  // The removed copy has no `Bar`, so handing it out again as it was would fail here.
  EXPECT_NE(third->GetComponent<Bar>(), nullptr);
  EXPECT_EQ(third->GetComponent<Spark>()->starts, 0);
}

TEST(TemplateTest, InstantiateUnderAParentGoesLastAtLocalOrigin) {
  Ref<GameObject> spawn;
  Ref<GameObject> tmpl;
  EngineFixture f([&](Scene& s) {
    spawn = &s.CreateObject("spawn");
    spawn->transform().SetPosition({-19.5f, 0.5f});
    s.CreateObject("earlier", spawn.Get());
    tmpl = &s.CreateTemplate("zombie");
    // If this position were carried into the copy, as a local or a world one, the copy could not
    // land on its parent.
    tmpl->transform().SetPosition({100.0f, 100.0f});
  });
  GameObject* z = f.scene().InstantiateUnder(*tmpl, *spawn);
  EXPECT_EQ(spawn->transform().child(1), z);
  EXPECT_EQ(z->transform().position(), (Vec2{-19.5f, 0.5f}));
}

TEST(TransformTest, RotationReadsBackNormalisedAndAxesFollowIt) {
  EngineFixture f;
  GameObject& o = f.scene().CreateObject("o");
  o.transform().SetRotation(-0.001f);
  EXPECT_NEAR(o.transform().rotation(), 359.999f, 1e-3f);
  o.transform().SetRotation(90.0f);
  EXPECT_NEAR(o.transform().right().x, 0.0f, 1e-6f);
  EXPECT_NEAR(o.transform().right().y, 1.0f, 1e-6f);
  EXPECT_NEAR(o.transform().up().x, -1.0f, 1e-6f);
}

TEST(TransformTest, ReparentingKeepsTheWorldPlacement) {
  EngineFixture f;
  GameObject& parent = f.scene().CreateObject("parent");
  parent.transform().SetPosition({10.0f, 0.0f});
  parent.transform().SetRotation(90.0f);
  parent.transform().SetLocalScale({2.0f, 2.0f});
  GameObject& child = f.scene().CreateObject("child");
  child.transform().SetPosition({10.0f, 4.0f});
  // The child lies (0, 4) from the parent. Undoing the parent's 90-degree turn gives (4, 0), and
  // undoing its scale of 2 gives the local (2, 0) checked below. The local rotation and scale must
  // likewise make up for the parent's, so that the world values stay 0 and 1.
  child.transform().SetParent(&parent);
  EXPECT_NEAR(child.transform().position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(child.transform().position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(child.transform().rotation(), 0.0f, 1e-4f);
  EXPECT_NEAR(child.transform().lossyScale().x, 1.0f, 1e-6f);
  EXPECT_NEAR(child.transform().localPosition().x, 2.0f, 1e-5f);
}

// The world point of `local` under `t`, by the parent rule worked down from the root: the
// position moves by the parent's turn of its scaled local position, scales multiply, angles add.
Vec2 ComposedByHand(const Transform& t, Vec2 local) {
  std::vector<const Transform*> chain;
  // Each ancestor goes in at the front, so the chain starts at the root, the order in which the
  // loop below gathers scale and angle.
  for (const GameObject* o = &t.gameObject(); o != nullptr; o = o->parent()) chain.insert(chain.begin(), &o->transform());
  Vec2 position{};
  Vec2 scale{1.0f, 1.0f};
  float angle = 0.0f;
  for (const Transform* at : chain) {
    // The position moves before scale and angle take in this transform, because a local position
    // is measured in the parent's frame. As built, the middle object lands at (3 + 2 * 1, -2 + 0.5
    // * 1) = (5, -1.5).
    position = position + math::Rotate(Vec2::Scale(scale, at->localPosition()), angle);
    scale = Vec2::Scale(scale, at->localScale());
    angle += at->localRotation();
  }
  return position + math::Rotate(Vec2::Scale(scale, local), angle);
}

// World values are derived from cosines and sines kept per transform for the angle they were
// worked out for: whatever changes above an object, its next read must follow.
TEST(TransformTest, WorldValuesFollowEveryChangeAboveThem) {
  EngineFixture f;
  GameObject& root = f.scene().CreateObject("root");
  GameObject& mid = f.scene().CreateObject("mid", &root);
  GameObject& leaf = f.scene().CreateObject("leaf", &mid);
  root.transform().SetPosition({3.0f, -2.0f});
  root.transform().SetLocalScale({2.0f, 0.5f});
  mid.transform().SetLocalPosition({1.0f, 1.0f});
  leaf.transform().SetLocalPosition({0.5f, -1.5f});
  leaf.transform().SetLocalRotation(10.0f);
  // The changes add up: each acts on the tree as the one before left it, so their order matters.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"as built", [] {}},
      {"the middle turns", [&] { mid.transform().SetLocalRotation(35.0f); }},
      {"the root turns", [&] { root.transform().SetRotation(-120.0f); }},
      {"the middle turns back to 0", [&] { mid.transform().SetLocalRotation(0.0f); }},
      {"the root turns to -0", [&] { root.transform().SetLocalRotation(-0.0f); }},
      {"the leaf moves under the root", [&] { leaf.transform().SetParent(&root, false); }},
      {"the root turns again", [&] { root.transform().SetLocalRotation(200.0f); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    const Transform& t = leaf.transform();
    const Vec2 at = t.TransformPoint({1.0f, 2.0f});
    const Vec2 want = ComposedByHand(t, {1.0f, 2.0f});
    EXPECT_NEAR(at.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(at.y, want.y, 1e-4f) << what;
    EXPECT_EQ(t.TransformPoints<2>({Vec2{1.0f, 2.0f}, Vec2{-3.0f, 0.5f}})[1], t.TransformPoint({-3.0f, 0.5f})) << what;
    // Subtracting the transformed origin cancels the position and normalising takes out the scale,
    // which leaves the direction of the local x axis, given that the scales here are positive.
    const Vec2 wantRight = (ComposedByHand(t, {1.0f, 0.0f}) - ComposedByHand(t, {})).Normalized();
    EXPECT_NEAR(t.right().x, wantRight.x, 1e-4f) << what;
    EXPECT_NEAR(t.right().y, wantRight.y, 1e-4f) << what;
    EXPECT_NEAR(t.up().x, -t.right().y, 1e-6f) << what;
  }
}

}  // namespace
}  // namespace nk
