#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace nk {
namespace {

using testing::EngineFixture;
using testing::Journal;

// The label is read when a hook runs, not when the component is added, so renaming a probe changes
// its later entries only.
class Probe : public Behaviour<Probe> {
 public:
  std::string label = "probe";
  void OnCreate() override { Journal().push_back(label + ".create"); }
  void OnStart() override { Journal().push_back(label + ".start"); }
  void OnFrame() override { Journal().push_back(label + ".frame"); }
  void OnDestroy() override { Journal().push_back(label + ".destroy"); }
};

// Spawns a copy of a template from its first per-frame step.
class Spawner : public Behaviour<Spawner> {
 public:
  Ref<GameObject> prototype;
  bool spawned = false;
  void OnFrame() override {
    if (spawned) return;
    spawned = true;
    // Instantiate has already run the copy's create hook when it returns, so this rename is too
    // late for that entry but in time for the start.
    GameObject* copy = scene().Instantiate(*prototype);
    copy->GetComponent<Probe>()->label = "copy";
  }
};

// Has no per-frame step of its own (like a tile's parts).
class Marker : public Behaviour<Marker> {};

// Switches another component on from its own per-frame step.
class Enabler : public Behaviour<Enabler> {
 public:
  Ref<Probe> target;
  void OnFrame() override {
    // Enabling is repeated on every step; for a probe that is already on, this adds no second
    // start.
    if (Probe* p = target.Get()) p->SetEnabled(true);
  }
};

// Shows other objects from its own per-frame step.
class Revealer : public Behaviour<Revealer> {
 public:
  std::vector<Ref<GameObject>> targets;
  void OnFrame() override {
    for (const Ref<GameObject>& t : targets) t->SetActive(true);
  }
};

// Adds a probe to another object from its per-frame step, once.
class Adder : public Behaviour<Adder> {
 public:
  Ref<GameObject> target;
  void OnFrame() override {
    if (target) target->AddComponent<Probe>().label = "late";
    target = nullptr;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is one static list shared by all tests, so entries left by an earlier test would
  // spoil the exact comparisons.
  void SetUp() override { Journal().clear(); }
};

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStartAndStartBeforeTheFirstFrame) {
  EngineFixture f([](Scene& s) {
    // The label is set after AddComponent returns, yet the create entry carries it: while a scene
    // is being built, create hooks wait until the build is done.
    s.CreateObject("a").AddComponent<Probe>().label = "a";
    s.CreateObject("b").AddComponent<Probe>().label = "b";
  });
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "b.create", "a.start", "b.start", "a.frame", "b.frame"}));
}

TEST_F(LifecycleTest, ACopyIsCreatedInsideTheCallAndStartsOnTheNextFrameAfterTheCreatorWrote) {
  EngineFixture f([](Scene& s) {
    GameObject& tmpl = s.CreateTemplate("proto");
    tmpl.AddComponent<Probe>().label = "tmpl";
    s.CreateObject("spawner").AddComponent<Spawner>().prototype = &tmpl;
  });
  f.Frames(1);
  // Created inside Instantiate with the template's label; the creator's write came after.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tmpl.create"}));
  // The template itself never starts or steps; the one entry with its label came from the copy.
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"tmpl.create", "copy.start", "copy.frame"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNone) {
  Ref<GameObject> handle;
  Ref<Probe> probe;
  EngineFixture f([&](Scene& s) {
    GameObject& o = s.CreateObject("victim");
    probe = &o.AddComponent<Probe>();
    handle = &o;
  });
  // Destroy only marks the object, so both checks below hold at once: the handle still resolves
  // and destroyed() is already true.
  f.scene().Destroy(handle.Get());
  EXPECT_TRUE(handle);  // still fully usable until the frame ends
  EXPECT_TRUE(handle->destroyed());
  f.Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(Journal().back(), "probe.destroy");
  f.scene().Destroy(handle.Get());  // destroying twice does no harm
}

// Takes another object with it from its destroy step.
class Dragger : public Behaviour<Dragger> {
 public:
  Ref<GameObject> other;
  void OnDestroy() override { scene().Destroy(other.Get()); }
};

// Objects go in creation order whatever order they were destroyed in, and one destroyed by a
// destroy step still gets its own before it goes.
TEST_F(LifecycleTest, DestroyedObjectsGoInCreationOrderAndADestroyStepMayDestroyMore) {
  Ref<GameObject> first, second, third, dragged;
  EngineFixture f([&](Scene& s) {
    first = &s.CreateObject("first");
    first->AddComponent<Probe>().label = "first";
    for (int i = 0; i < 50; ++i) s.CreateObject("filler");
    second = &s.CreateObject("second");
    second->AddComponent<Probe>().label = "second";
    // Created before "third" but destroyed only by third's destroy hook, so its entry comes last:
    // creation order holds among objects already marked, and later additions follow them.
    dragged = &s.CreateObject("dragged");
    dragged->AddComponent<Probe>().label = "dragged";
    third = &s.CreateObject("third");
    third->AddComponent<Probe>().label = "third";
    third->AddComponent<Dragger>().other = dragged;
  });
  f.Frames(1);
  Journal().clear();
  f.scene().Destroy(third.Get());
  f.scene().Destroy(first.Get());
  f.scene().Destroy(second.Get());
  f.Frames(1);
  const std::vector<std::string> destroys = {"first.destroy", "second.destroy", "third.destroy", "dragged.destroy"};
  std::vector<std::string> seen;
  // Only destroy entries are compared, so it does not matter here whether marked objects still
  // step in their last frame.
  for (const std::string& line : Journal()) {
    if (line.ends_with(".destroy")) seen.push_back(line);
  }
  EXPECT_EQ(seen, destroys);
  for (const Ref<GameObject>& gone : {first, second, third, dragged}) EXPECT_FALSE(gone);
  EXPECT_NE(f.scene().FindByName("filler"), nullptr);
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoFrameStepAndStartsOnlyOnceEnabled) {
  Ref<Probe> probe;
  EngineFixture f([&](Scene& s) {
    auto& p = s.CreateObject("late").AddComponent<Probe>();
    p.SetEnabled(false);
    probe = &p;
  });
  // Disabling holds back the start and the steps but not the create hook, which is the single
  // entry after two frames.
  f.Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.create"}));
  probe->SetEnabled(true);
  f.Frames(1);
  // Switching off and on between frames must not start the probe again, so the final list has one
  // start and two frames.
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.create", "probe.start", "probe.frame", "probe.frame"}));
}

TEST_F(LifecycleTest, FrameStepsKeepCreationOrderAsObjectsGainStepsAndComponentsSwitchOn) {
  Ref<GameObject> quiet;
  Ref<Enabler> enabler;
  Ref<Probe> late;
  EngineFixture f([&](Scene& s) {
    s.CreateObject("a").AddComponent<Probe>().label = "a";
    GameObject& q = s.CreateObject("quiet");
    q.AddComponent<Marker>();
    quiet = &q;
    enabler = &s.CreateObject("enabler").AddComponent<Enabler>();
    // Kept off during the warm-up frames so that its first step, which switches "c" on, falls in
    // the measured frame.
    enabler->SetEnabled(false);
    late = &s.CreateObject("c").AddComponent<Probe>();
    late->label = "c";
    enabler->target = late;
  });
  f.Frames(2);  // by now the quiet object has shown it has nothing to step
  // It has started during the two frames above, which is why no c.start is expected later.
  late->SetEnabled(false);
  quiet->AddComponent<Probe>().label = "q";
  enabler->SetEnabled(true);
  // Clearing here, after the probe was added to the quiet object, leaves its create entry out; the
  // expected list therefore also requires that hook to have run inside AddComponent.
  Journal().clear();
  f.Frames(1);
  // The probe added to the older object steps in that object's place; the started probe switched
  // on during the walk steps in this very frame, as it comes later.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"q.start", "a.frame", "q.frame", "c.frame"}));
}

TEST_F(LifecycleTest, HiddenObjectsAreCreatedWhenFirstShownAndSkipFrames) {
  Ref<GameObject> child;
  EngineFixture f([&](Scene& s) {
    GameObject& parent = s.CreateObject("panel");
    GameObject& c = s.CreateObject("button", &parent);
    c.AddComponent<Probe>();
    // Hiding the parent is enough to hide the child, and doing it during the build means the child
    // has never been shown when frames begin.
    parent.SetActive(false);
    child = &c;
  });
  f.Frames(1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  child->parent()->SetActive(true);
  // All three hooks run within this one frame, in the usual order.
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.create", "probe.start", "probe.frame"}));
}

// Hidden objects leave the walk while hidden; shown again, they step in their old place.
TEST_F(LifecycleTest, AnObjectShownByAStepStepsThisFrameWhenItComesLaterAndNextFrameWhenEarlier) {
  Ref<GameObject> early, late;
  Ref<Revealer> revealer;
  EngineFixture f([&](Scene& s) {
    early = &s.CreateObject("early");
    early->AddComponent<Probe>().label = "early";
    revealer = &s.CreateObject("revealer").AddComponent<Revealer>();
    revealer->SetEnabled(false);
    late = &s.CreateObject("late");
    late->AddComponent<Probe>().label = "late";
    revealer->targets = {late, early};
  });
  f.Frames(1);
  early->SetActive(false);
  late->SetActive(false);
  f.Frames(2);
  Journal().clear();
  revealer->SetEnabled(true);
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"late.frame"}));
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"late.frame", "early.frame", "late.frame"}));
}

// A part added by a step to a hidden object that the walk then passes over joins the others when
// the object is shown, once.
TEST_F(LifecycleTest, APartAddedToAHiddenObjectDuringAWalkStepsOnceWhenShown) {
  Ref<GameObject> hidden;
  Ref<Adder> adder;
  EngineFixture f([&](Scene& s) {
    adder = &s.CreateObject("adder").AddComponent<Adder>();
    adder->SetEnabled(false);
    hidden = &s.CreateObject("hidden");
    hidden->AddComponent<Probe>().label = "old";
    adder->target = hidden;
  });
  f.Frames(1);
  hidden->SetActive(false);
  adder->SetEnabled(true);
  f.Frames(1);
  Journal().clear();
  hidden->SetActive(true);
  f.Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"late.create", "late.start", "old.frame", "late.frame"}));
}

TEST_F(LifecycleTest, FindWithTagSeesOnlyShownObjectsAndNeverTemplates) {
  EngineFixture f([](Scene& s) {
    // The template and the hidden object are made before the shown one, so a search that simply
    // took the first tagged object would give the wrong name.
    s.CreateTemplate("t").SetTag("Enemies");
    GameObject& hidden = s.CreateObject("hidden");
    hidden.SetTag("Enemies");
    hidden.SetActive(false);
    s.CreateObject("shown").SetTag("Enemies");
  });
  ASSERT_NE(f.scene().FindWithTag("Enemies"), nullptr);
  EXPECT_EQ(f.scene().FindWithTag("Enemies")->name(), "shown");
  EXPECT_EQ(f.scene().FindWithTag("FireFX"), nullptr);
}

TEST_F(LifecycleTest, SurvivorsKeepTheirComponentsAcrossALoad) {
  MemoryStore store;
  // The fixture registers only scene 0, so this test sets up its own engine with two scenes.
  Engine engine(store);
  Ref<Probe> kept;
  Ref<Probe> dropped;
  engine.RegisterScene(0, [&](Scene& s) {
    GameObject& holder = s.CreateObject("holder");
    kept = &holder.AddComponent<Probe>();
    holder.DontDestroyOnLoad();
    dropped = &s.CreateObject("other").AddComponent<Probe>();
  });
  engine.RegisterScene(1, [](Scene&) {});
  engine.LoadScene(0);
  engine.LoadScene(1);
  // The checks wait for a full frame after the second load, by which time the unmarked object is
  // gone and its handle reads empty.
  engine.RunFrame(EngineFixture::kFrame);
  EXPECT_EQ(engine.scene().index(), 1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(LifecycleTest, SurvivorsStepInTheNextSceneAndOneHiddenAcrossTheLoadStepsOnceShown) {
  MemoryStore store;
  Engine engine(store);
  Ref<GameObject> part;
  engine.RegisterScene(0, [&](Scene& s) {
    GameObject& holder = s.CreateObject("holder");
    holder.AddComponent<Probe>().label = "holder";
    part = &s.CreateObject("part", &holder);
    part->AddComponent<Probe>().label = "part";
    holder.DontDestroyOnLoad();
  });
  engine.RegisterScene(1, [](Scene&) {});
  engine.LoadScene(0);
  engine.RunFrame(EngineFixture::kFrame);
  part->SetActive(false);
  engine.RunFrame(EngineFixture::kFrame);  // the hidden part leaves this scene's walk
  engine.LoadScene(1);
  engine.RunFrame(EngineFixture::kFrame);
  part->SetActive(true);
  Journal().clear();
  engine.RunFrame(EngineFixture::kFrame);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"holder.frame", "part.frame"}));
}

}  // namespace
}  // namespace nk
