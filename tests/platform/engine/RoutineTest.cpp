#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace nk {
namespace {

using testing::EngineFixture;

class Ticker : public Behaviour<Ticker> {
 public:
  int ticks = 0;
  int frames = 0;
  int physicsSteps = 0;
  std::vector<uint64_t> endOfFrameSeen;
  // OnFrame writes the frame count here and WatchEndOfFrame copies it when resumed, so an entry
  // names the frame whose step ran last.
  uint64_t lastFrameStep = 0;

  Routine CountSeconds() {
    for (;;) {
      co_await WaitSeconds{1.0f};
      ++ticks;
    }
  }
  Routine WatchEndOfFrame() {
    for (;;) {
      co_await EndOfFrame{};
      endOfFrameSeen.push_back(lastFrameStep);
    }
  }
  void OnFrame() override {
    ++frames;
    lastFrameStep = Time::frameCount();
  }
  void OnPhysicsStep() override { ++physicsSteps; }
};

// Runs code that reads another object's state, the way the clock burns zombies.
class Burner : public Behaviour<Burner> {
 public:
  int burns = 0;
  Routine Burn() {
    for (;;) {
      ++burns;
      co_await NextFrame{};
    }
  }
};

// Routines whose state must outlive a wait, as a soldier's strike keeps its swing.
class Echo : public Behaviour<Echo> {
 public:
  std::vector<int> heard;
  Routine Repeat(int value) {
    co_await NextFrame{};
    heard.push_back(value);
    co_await NextFrame{};
    heard.push_back(-value);
  }
};

struct RoutineTest : ::testing::Test {
  Ref<Ticker> ticker;
  // The setup callback fills ticker while f is being constructed, so ticker has to be declared
  // first; declared after f, its own initialisation would wipe the handle.
  EngineFixture f{[this](Scene& s) { ticker = &s.CreateObject("ticker").AddComponent<Ticker>(); }};
};

TEST_F(RoutineTest, ScaledWaitResumesAfterItsTimeAndNotInTheFrameItWasIssued) {
  ticker->StartRoutine(ticker->CountSeconds());
  // 59 frames of 1/60 s come to about 0.98 s, just short of the wait; the 60th completes it. The
  // loop then issues a new wait, which needs another 60 frames.
  f.Frames(59);
  EXPECT_EQ(ticker->ticks, 0);
  f.Frames(1);
  EXPECT_EQ(ticker->ticks, 1);
  f.Frames(60);
  EXPECT_EQ(ticker->ticks, 2);
}

TEST_F(RoutineTest, DisablingTheHostComponentKeepsItsRoutinesButStopsItsSteps) {
  ticker->StartRoutine(ticker->CountSeconds());
  ticker->SetEnabled(false);
  f.Frames(60);
  EXPECT_EQ(ticker->ticks, 1);
  EXPECT_EQ(ticker->frames, 0);
  EXPECT_EQ(ticker->physicsSteps, 0);
}

TEST_F(RoutineTest, HidingTheHostEndsItsRoutinesForGood) {
  ticker->StartRoutine(ticker->CountSeconds());
  // The object is active again before a frame runs, so the routine has to end inside the
  // deactivating call. A surviving one would tick twice in the 120 frames below.
  ticker->gameObject().SetActive(false);
  ticker->gameObject().SetActive(true);
  f.Frames(120);
  EXPECT_EQ(ticker->ticks, 0);
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsAndPhysicsButNotFrames) {
  ticker->StartRoutine(ticker->CountSeconds());
  Time::SetTimeScale(0.0f);
  f.Frames(120);
  EXPECT_EQ(ticker->ticks, 0);
  EXPECT_EQ(ticker->physicsSteps, 0);
  EXPECT_EQ(ticker->frames, 120);
  Time::SetTimeScale(1.0f);
  f.Frames(60);
  EXPECT_EQ(ticker->ticks, 1);
  // 60 frames of 1/60 s are 50 fixed steps of 0.02 s.
  EXPECT_EQ(ticker->physicsSteps, 50);
}

TEST_F(RoutineTest, EndOfFrameWaitsRunAfterEveryPerFrameStepOfTheirFrame) {
  ticker->StartRoutine(ticker->WatchEndOfFrame());
  f.Frames(3);
  ASSERT_EQ(ticker->endOfFrameSeen.size(), 3u);
  const uint64_t first = ticker->endOfFrameSeen.front();
  EXPECT_EQ(ticker->endOfFrameSeen, (std::vector<uint64_t>{first, first + 1, first + 2}));
}

TEST_F(RoutineTest, ARoutineRunForAnotherObjectEndsWhenThatObjectIsGone) {
  GameObject& zombie = f.scene().CreateObject("zombie");
  Burner& burner = zombie.AddComponent<Burner>();
  ticker->StartRoutine(burner.Burn(), &zombie);  // hosted by the ticker, running the zombie's code
  EXPECT_EQ(burner.burns, 1);                     // first segment runs inside the start call
  f.Frames(2);
  EXPECT_EQ(burner.burns, 3);
  // The ticker is still alive here, so the routine ends because of the object passed to
  // StartRoutine. Without that link, Burn would go on using a component that has been destroyed.
  f.scene().Destroy(&zombie);
  f.Frames(3);
  EXPECT_EQ(f.engine().routines().runningCount(), 0u);
}

// The routines' frames come from a pool that grows by blocks whenever more routines run at once
// than ever before: each frame stays its routine's own while the others run.
TEST_F(RoutineTest, ManyRoutinesAtOnceKeepTheirOwnState) {
  Echo& echo = f.scene().CreateObject("echo").AddComponent<Echo>();
  for (const int wave : {3, 40, 300}) {
    echo.heard.clear();
    std::vector<int> expected;
    for (int i = 1; i <= wave; ++i) {
      echo.StartRoutine(echo.Repeat(i));
      expected.push_back(i);
    }
    for (int i = 1; i <= wave; ++i) expected.push_back(-i);
    f.Frames(3);
    EXPECT_EQ(echo.heard, expected) << wave;
  }
}

TEST_F(RoutineTest, RepeatingCallsRunNowThenFollowScaledTime) {
  int calls = 0;
  ticker->InvokeRepeating([&] { ++calls; }, 0.5f);
  EXPECT_EQ(calls, 1);
  f.Frames(30);
  EXPECT_EQ(calls, 2);
  Time::SetTimeScale(0.0f);
  f.Frames(60);
  EXPECT_EQ(calls, 2);
  f.scene().Destroy(&ticker->gameObject());
  // The host was destroyed while time stood still; one more scaled second would have brought two
  // further calls.
  Time::SetTimeScale(1.0f);
  f.Frames(60);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace nk
