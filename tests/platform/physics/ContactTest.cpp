// Contact begin / persist / end as components see them, across physics steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/Time.h"

namespace nk::testing {
namespace {

using Lines = std::vector<std::string>;

// Writes "<step> <object> <kind> <other>" for every contact callback, and runs an optional action.
class ContactLog : public Behaviour<ContactLog> {
 public:
  explicit ContactLog(Lines& journal) : journal_(&journal) {}
  std::function<void(GameObject& self, GameObject& other)> onBegin;

  void OnContactBegin(GameObject& other) override {
    Write("begin", other);
    if (onBegin) onBegin(gameObject(), other);
  }
  void OnContactPersist(GameObject& other) override { Write("persist", other); }
  void OnContactEnd(GameObject& other) override { Write("end", other); }

 private:
  void Write(const char* kind, const GameObject& other) {
    journal_->push_back(std::to_string(Time::frameCount()) + " " + gameObject().name() + " " + kind + " " + other.name());
  }
  Lines* journal_;
};

// The lines about one object, with the object's name left out.
Lines Of(const Lines& journal, const std::string& name) {
  Lines mine;
  for (const std::string& line : journal) {
    const auto space = line.find(' ');
    const auto rest = line.substr(space + 1);
    if (rest.rfind(name + " ", 0) == 0) mine.push_back(line.substr(0, space) + " " + rest.substr(name.size() + 1));
  }
  return mine;
}

Lines Names(const std::vector<Collider2D*>& found) {
  Lines names;
  for (const Collider2D* c : found) names.push_back(c->gameObject().name());
  return names;
}

// A dynamic target at the origin and a kinematic sensor probe parked far away; both log contacts.
struct ProbeScene {
  Lines journal;
  Ref<GameObject> target;
  Ref<GameObject> probe;
  PhysicsFixture fixture{[this](Scene& s) {
    GameObject& t = Circle(s, "target", {0, 0}, 0.5f, BodyType::Dynamic);
    t.AddComponent<ContactLog>(journal);
    GameObject& p = Circle(s, "probe", {5, 0}, 0.5f, BodyType::Kinematic);
    p.GetComponent<Collider2D>()->SetSensor(true);
    p.AddComponent<ContactLog>(journal);
    target = &t;
    probe = &p;
  }};
  // Frame numbers of the steps below, in order.
  std::string Step() {
    fixture.Steps(1);
    return std::to_string(Time::frameCount());
  }
};

TEST(Contacts, BeginPersistEndAcrossSteps) {
  ProbeScene s;
  s.Step();
  s.probe->transform().SetPosition({0.8f, 0});
  const std::string first = s.Step();
  const std::string second = s.Step();
  s.probe->transform().SetPosition({5, 0});
  const std::string third = s.Step();
  s.Step();
  const Lines expected = {first + " begin probe", first + " persist probe", second + " persist probe",
                          third + " end probe"};
  EXPECT_EQ(Of(s.journal, "target"), expected);
  EXPECT_EQ(Of(s.journal, "probe"),
            (Lines{first + " begin target", first + " persist target", second + " persist target",
                   third + " end target"}));
  EXPECT_EQ(s.target->transform().position(), Vec2(0, 0)) << "a sensor never pushes";
}

TEST(Contacts, EveryBeginOfAStepComesBeforeItsPersists) {
  Lines journal;
  PhysicsFixture f([&](Scene& s) {
    for (const char* name : {"a", "b", "c"}) {
      GameObject& o = Circle(s, name, {0, 0}, 0.5f, BodyType::Kinematic);
      o.GetComponent<Collider2D>()->SetSensor(true);
      o.AddComponent<ContactLog>(journal);
    }
    Circle(s, "hub", {0, 0}, 0.5f, BodyType::Dynamic).AddComponent<ContactLog>(journal);
  });
  f.Steps(1);
  ASSERT_EQ(journal.size(), 12u);  // three pairs, both sides, begin and persist
  for (size_t i = 0; i < journal.size(); ++i) {
    EXPECT_EQ(journal[i].find(i < 6 ? " begin " : " persist ") != std::string::npos, true) << journal[i];
  }
  // Persist keeps one stable order from step to step.
  const Lines firstPersists(journal.begin() + 6, journal.end());
  journal.clear();
  f.Steps(1);
  for (std::string& line : journal) line.replace(0, line.find(' '), std::to_string(Time::frameCount() - 1));
  EXPECT_EQ(journal, firstPersists);
}

TEST(Contacts, DisabledComponentsStillHearContacts) {
  ProbeScene s;
  ContactLog& quiet = s.target->AddComponent<ContactLog>(s.journal);
  quiet.SetEnabled(false);
  s.probe->transform().SetPosition({0.8f, 0});
  const std::string step = s.Step();
  EXPECT_EQ(Of(s.journal, "target"), (Lines{step + " begin probe", step + " begin probe", step + " persist probe",
                                            step + " persist probe"}));
}

// Probes around one hub part and touch again over many steps, so ended pairs pile up among the live
// ones before they are cleared out: every end arrives once, and persist keeps the order of the begins.
TEST(Contacts, PairsThatPartAndTouchAgainKeepTheirOrderAndGetOneEndEach) {
  Lines journal;
  std::vector<Ref<GameObject>> probes;
  PhysicsFixture f([&](Scene& s) {
    Circle(s, "hub", {0, 0}, 0.5f, BodyType::Dynamic).AddComponent<ContactLog>(journal);
    for (int i = 0; i < 6; ++i) {
      GameObject& p = Circle(s, "p" + std::to_string(i), {0, 0}, 0.2f, BodyType::Kinematic);
      p.GetComponent<Collider2D>()->SetSensor(true);
      probes.emplace_back(&p);
    }
  });
  // Each step: which probes go away and which come back.
  struct Move {
    std::vector<int> away;
    std::vector<int> back;
  };
  const std::vector<Move> moves = {{{}, {}},  {{1}, {}},    {{3}, {}},  {{}, {1}},
                                   {{0, 4}, {3}}, {{5}, {0}}, {{2}, {4}}, {{}, {}}};
  Lines touching;  // probes in the order their begins arrived
  for (const Move& m : moves) {
    Lines away, back;
    for (int i : m.away) {
      probes[static_cast<size_t>(i)]->transform().SetPosition({5, 0});
      away.push_back(probes[static_cast<size_t>(i)]->name());
    }
    for (int i : m.back) {
      probes[static_cast<size_t>(i)]->transform().SetPosition({0, 0});
      back.push_back(probes[static_cast<size_t>(i)]->name());
    }
    journal.clear();
    f.Steps(1);
    Lines begins, ends, persists;
    for (const std::string& line : Of(journal, "hub")) {
      const std::string kind = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
      const std::string other = line.substr(line.rfind(' ') + 1);
      (kind == "begin" ? begins : kind == "end" ? ends : persists).push_back(other);
    }
    for (const std::string& gone : ends) std::erase(touching, gone);
    touching.insert(touching.end(), begins.begin(), begins.end());
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, away);
    if (!back.empty()) {
      std::sort(begins.begin(), begins.end());
      EXPECT_EQ(begins, back);
    }
    EXPECT_EQ(persists, touching) << "moved " << away.size() << " away and " << back.size() << " back";
  }
  EXPECT_EQ(touching.size(), 4u);
}

// Persist reaches every component that takes it, past the body and collider in front that take
// none, and a component added while the pair touches hears persist from the next step on.
TEST(Contacts, AComponentAddedDuringAContactHearsItsPersists) {
  ProbeScene s;
  s.probe->transform().SetPosition({0.8f, 0});
  const std::string first = s.Step();
  s.target->AddComponent<ContactLog>(s.journal);
  const std::string second = s.Step();
  EXPECT_EQ(Of(s.journal, "target"),
            (Lines{first + " begin probe", first + " persist probe", second + " persist probe", second + " persist probe"}));
}

// The partner of a collider that leaves physics gets its end; the one that left hears nothing more.
TEST(Contacts, PartnerGetsEndWhenTheOtherLeaves) {
  struct Case {
    const char* how;
    std::function<void(GameObject&)> leave;
    bool leaverHearsEnd;
  };
  const std::vector<Case> cases = {
      {"collider disabled", [](GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }, true},
      {"object hidden", [](GameObject& o) { o.SetActive(false); }, true},
      {"object destroyed", [](GameObject& o) { o.scene().Destroy(&o); }, false},
  };
  for (const Case& c : cases) {
    ProbeScene s;
    s.probe->transform().SetPosition({0.8f, 0});
    s.Step();
    s.journal.clear();
    c.leave(*s.probe);
    s.Step();
    s.Step();
    ASSERT_EQ(Of(s.journal, "target").size(), 1u) << c.how;
    EXPECT_NE(Of(s.journal, "target")[0].find("end probe"), std::string::npos) << c.how;
    EXPECT_EQ(Of(s.journal, "probe").size(), c.leaverHearsEnd ? 1u : 0u) << c.how;
  }
}

// A shot that reaches two targets in one step is destroyed by its first begin: nothing else about it
// is delivered, in that step or in a second step of the same frame, and it is gone from queries.
TEST(Contacts, DestroyInsideBeginSkipsTheRestAndStaysReadable) {
  Lines journal;
  Ref<GameObject> shot;
  std::string nameSeenAfterDestroy;
  PhysicsFixture f([&](Scene& s) {
    for (float x : {-0.4f, 0.4f}) {
      Circle(s, x < 0 ? "left" : "right", {x, 0}, 0.5f, BodyType::Dynamic).AddComponent<ContactLog>(journal);
    }
    GameObject& o = Circle(s, "shot", {0, 5}, 0.2f, BodyType::Kinematic);
    o.GetComponent<Collider2D>()->SetSensor(true);
    ContactLog& log = o.AddComponent<ContactLog>(journal);
    log.onBegin = [&](GameObject& self, GameObject&) {
      self.scene().Destroy(&self);
      nameSeenAfterDestroy = self.name();
      EXPECT_TRUE(self.scene().physics().OverlapCircle({0, 0}, 0.1f).size() == 2u) << "the shot left the queries";
    };
    shot = &o;
  });
  shot->transform().SetPosition({0, 0});
  f.Frame(2 * Time::kFixedStep);  // two physics steps in this frame
  EXPECT_EQ(nameSeenAfterDestroy, "shot");
  EXPECT_EQ(Of(journal, "shot").size(), 1u);
  int targetBegins = 0;
  for (const char* target : {"left", "right"}) {
    const Lines lines = Of(journal, target);
    for (const std::string& line : lines) {
      if (line.find(" shot") == std::string::npos) continue;  // left and right touch each other too
      targetBegins += line.find("begin") != std::string::npos;
    }
    const bool heardBegin = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("begin shot") != std::string::npos;
    });
    const bool heardEnd = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("end shot") != std::string::npos;
    });
    EXPECT_EQ(heardBegin, heardEnd) << target << ": an end only after a begin";
  }
  EXPECT_LE(targetBegins, 1);
  EXPECT_FALSE(shot) << "removed at the end of the frame";
}

// Destroying the partner from inside its begin: the partner hears nothing, the survivor gets its end.
TEST(Contacts, DestroyingThePartnerInsideBeginEndsThePair) {
  ProbeScene s;
  s.target->GetComponent<ContactLog>()->onBegin = [](GameObject&, GameObject& other) { other.scene().Destroy(&other); };
  s.probe->transform().SetPosition({0.8f, 0});
  const std::string step = s.Step();
  s.Step();
  const Lines target = Of(s.journal, "target");
  ASSERT_FALSE(target.empty());
  EXPECT_EQ(target.front(), step + " begin probe");
  EXPECT_EQ(target.back(), step + " end probe");
  EXPECT_EQ(target.size(), 2u);
  const Lines probe = Of(s.journal, "probe");
  EXPECT_TRUE(probe.empty() || probe == (Lines{step + " begin target"})) << "nothing after its destruction";
}

// A collider that leaves physics inside its own begin: every side that heard the begin hears the end.
TEST(Contacts, LeavingInsideBeginStillEndsThePair) {
  ProbeScene s;
  s.target->GetComponent<ContactLog>()->onBegin = [](GameObject& self, GameObject&) {
    self.GetComponent<Collider2D>()->SetEnabled(false);
  };
  s.probe->transform().SetPosition({0.8f, 0});
  const std::string step = s.Step();
  s.Step();
  const Lines pair = {step + " begin probe", step + " end probe"};
  EXPECT_EQ(Of(s.journal, "target"), pair);
  const Lines probe = Of(s.journal, "probe");
  EXPECT_TRUE(probe.empty() || probe == (Lines{step + " begin target", step + " end target"}));
}

// A scene load ends the old scene's contacts silently; an object kept across the load stays in
// physics in the new scene.
TEST(Contacts, SceneLoadIsQuietAndKeepsSurvivorsInPhysics) {
  Lines journal;
  MemoryStore store;
  Engine engine(store);
  engine.RegisterScene(0, [&](Scene& s) {
    GameObject& keeper = Circle(s, "keeper", {0, 0}, 0.5f, BodyType::Kinematic);
    keeper.AddComponent<ContactLog>(journal);
    keeper.DontDestroyOnLoad();
    Circle(s, "stays behind", {0.5f, 0}, 0.5f, BodyType::Dynamic).AddComponent<ContactLog>(journal);
  });
  engine.RegisterScene(1, [&](Scene& s) {
    Circle(s, "newcomer", {0, 0.9f}, 0.5f, BodyType::Dynamic).AddComponent<ContactLog>(journal);
  });
  engine.LoadScene(0);
  engine.RunFrame(Time::kFixedStep);
  ASSERT_FALSE(journal.empty());
  engine.LoadScene(1);
  journal.clear();
  Time::SetTimeScale(0);  // no physics step in this frame: only the unload could report anything
  engine.RunFrame(Time::kFixedStep);
  Time::SetTimeScale(1);
  EXPECT_EQ(journal, Lines{});
  ASSERT_EQ(Names(engine.scene().physics().OverlapCircle({0, 0}, 0.1f)), (Lines{"keeper"}));
  engine.RunFrame(Time::kFixedStep);
  EXPECT_EQ(Of(journal, "keeper").size(), 2u) << "begin and persist with the newcomer";
}

// A logging circle "a" on layer 1 half inside a box "b" on layer 2.
void CircleInABox(Scene& s, Lines& journal) {
  GameObject& a = Circle(s, "a", {0, 0}, 0.5f, BodyType::Dynamic);
  a.SetLayer(1);
  a.AddComponent<ContactLog>(journal);
  Box(s, "b", {0.5f, 0}, {1, 1}).SetLayer(2);
}

TEST(Contacts, CollisionMatrixFiltersContactsAndPushes) {
  for (bool collide : {true, false}) {
    Lines journal;
    PhysicsFixture f([&](Scene& s) {
      s.physics().SetLayersCollide(1, 2, collide);
      CircleInABox(s, journal);
    });
    f.Steps(30);
    EXPECT_EQ(!journal.empty(), collide);
    const Vec2 a = f.scene().FindByName("a")->transform().position();
    EXPECT_EQ(a.x < -0.45f, collide) << "pushed out of the box only when the layers collide: " << a.x;
    EXPECT_EQ(f.physics().LayersCollide(2, 1), collide);
  }
}

TEST(Contacts, LayersThatDoNotPushStillTouchAndReportButPassThrough) {
  for (bool push : {true, false}) {
    Lines journal;
    PhysicsFixture f([&](Scene& s) {
      s.physics().SetLayersPush(1, 2, push);
      CircleInABox(s, journal);
      Box(s, "c", {0, -0.5f}, {1, 1}).SetLayer(3);  // another pair of layers: it pushes either way
    });
    f.Steps(30);
    EXPECT_EQ(Of(journal, "a").size(), 2u * (1u + 30u)) << "with b and with c: begin, then persist on every step";
    const Vec2 a = f.scene().FindByName("a")->transform().position();
    EXPECT_EQ(a.x < -0.45f, push) << "pushed out of b only when their layers push: " << a.x;
    EXPECT_GT(a.y, 0.45f) << "pushed out of c whatever b's layers do";
  }
}

// Scenery on a layer that collides with nothing is still found by queries and picking, and walls
// off movers as soon as its layer is joined to theirs, until the pair is parted again.
TEST(Contacts, SceneryOfALayerThatCollidesWithNothingJoinsWithItsLayer) {
  PhysicsFixture f([](Scene& s) {
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer) s.physics().SetLayersCollide(2, layer, false);
    GameObject& wall = s.CreateObject("wall");
    wall.transform().SetPosition({1, 0});
    wall.SetLayer(2);
    Collider2D& c = wall.AddComponent<Collider2D>();
    c.SetBox({1, 4});
    c.pointerSensitive = true;
    Circle(s, "zombie", {-1, 0}, 0.25f, BodyType::Dynamic);
  });
  Transform& zombie = f.scene().FindByName("zombie")->transform();
  const auto walk = [&](float fromX) {
    zombie.SetPosition({fromX, 0});
    zombie.gameObject().GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
    f.Steps(60);
    return zombie.position().x;
  };
  ASSERT_NE(f.physics().PointerColliderAt({1, 1.5f}), nullptr);
  EXPECT_EQ(Names(f.physics().OverlapCircle({0.5f, 0}, 0.1f)), (Lines{"wall"}));
  EXPECT_GT(walk(-1), 1.3f) << "walks through";
  f.physics().SetLayersCollide(2, 0, true);
  EXPECT_NEAR(walk(-1), 0.25f, 0.02f) << "stopped at the wall";
  f.physics().SetLayersCollide(2, 0, false);
  EXPECT_GT(walk(-1), 1.3f) << "walks through again";
  EXPECT_EQ(Names(f.physics().OverlapCircle({0.5f, 0}, 0.1f)), (Lines{"wall"}));
}

TEST(Contacts, TurningALayerPairOffEndsItsContacts) {
  ProbeScene s;
  s.probe->SetLayer(3);
  s.probe->GetComponent<Collider2D>()->SetEnabled(false);  // the layer is read on entering physics
  s.probe->GetComponent<Collider2D>()->SetEnabled(true);
  s.probe->transform().SetPosition({0.8f, 0});
  s.Step();
  s.journal.clear();
  s.fixture.physics().SetLayersCollide(0, 3, false);
  const std::string step = s.Step();
  EXPECT_EQ(Of(s.journal, "target"), (Lines{step + " end probe"}));
}

}  // namespace
}  // namespace nk::testing
