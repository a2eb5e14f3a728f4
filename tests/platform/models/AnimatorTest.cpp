/*
 * Steps an animator through a small controller in fixed frames and checks its state, sprite and
 * request record. `SetTrigger` leaves a request for the next frame's update, which shows the new
 * state's first sprite; `Play` switches at once, so the frame after it already moves on to the
 * second. The last tests use the trigger hash and the JSON loading without an engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../engine/EngineFixture.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace nk {
namespace {

using testing::EngineFixture;

// Tenth-of-a-second frames; sprites change every 0.1 s at 10 frames per second.
constexpr float kStep = 0.1f;

// The tests rely on the shape of this graph: `stop` works from any state, `walk` only from Idle
// and Stop, so Walk ignores it. At 10 sprites per second Idle loops in 0.2 s and Walk in 0.3 s,
// while Stop plays through its 0.3 s once.
std::shared_ptr<const AnimatorController> HeroController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Idle", {"idle0", "idle1"}, 10.0f, true})
      .AddState({"Walk", {"walk0", "walk1", "walk2"}, 10.0f, true})
      .AddState({"Stop", {"stop0", "stop1", "stop2"}, 10.0f, false})
      .AddTransition("Idle", "walk", "Walk")
      .AddTransition("Stop", "walk", "Walk")
      .AddAnyStateTransition("stop", "Stop");
  return c;
}

struct AnimatorTest : ::testing::Test {
  // Has to stay above `f`: members are initialised in order of declaration, and building the
  // fixture runs the lambda that assigns this handle.
  Ref<Animator> animator;
  EngineFixture f{[this](Scene& s) {
    auto& a = s.CreateObject("hero").AddComponent<Animator>();
    a.SetController(HeroController());
    animator = &a;
  }};
  void SetUp() override { f.Frames(1, kStep); }
};

TEST_F(AnimatorTest, ATriggerMovesTheStateAtTheNextUpdateWhichShowsTheFirstSprite) {
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("walk");
  EXPECT_EQ(animator->currentState(), "Idle");
  f.Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_EQ(animator->currentSprite(), "walk0");
  f.Frames(1, kStep);
  EXPECT_EQ(animator->currentSprite(), "walk1");
}

TEST_F(AnimatorTest, ATriggerWithNoTransitionFromTheCurrentStateIsDroppedNotKept) {
  animator->Play("Walk");
  animator->SetTrigger(Animator::StringToHash("walk"));  // Walk has no "walk" transition
  f.Frames(1, kStep);
  // Idle does have a `walk` transition, so a trigger that had been kept would act in the frames
  // below.
  animator->Play("Idle");
  f.Frames(3, kStep);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
  animator->SetTrigger("stop");
  f.Frames(2, kStep);
  EXPECT_EQ(animator->currentSprite(), "stop1");
  // The two frames before showed stop0 and stop1; a restart would bring back stop0 where stop2 is
  // expected.
  animator->SetTrigger("stop");
  f.Frames(1, kStep);
  EXPECT_EQ(animator->currentSprite(), "stop2");
}

TEST_F(AnimatorTest, LoopingStatesWrapOneShotsHoldTheirLastSpriteAndTimeScaleZeroFreezesBoth) {
  f.Frames(2, kStep);  // 0.3 s into a 0.2 s loop
  EXPECT_EQ(animator->currentSprite(), "idle1");
  animator->Play("Stop");
  // One second of frames against 0.3 s of sprites: a state that wrapped would be 0.1 s into its
  // fourth round, at stop1.
  f.Frames(10, kStep);
  EXPECT_EQ(animator->currentSprite(), "stop2");
  animator->Play("Walk");
  f.Frames(1, kStep);
  Time::SetTimeScale(0.0f);
  f.Frames(10, kStep);
  EXPECT_EQ(animator->currentSprite(), "walk1");
  Time::SetTimeScale(1.0f);
}

// The hero's night: "stop", disable and show a still image; later enable and "walk".
TEST_F(AnimatorTest, DisablingDropsPendingAndLaterTriggersAndReEnablingResumesTheState) {
  animator->Play("Walk");
  f.Frames(1, kStep);
  animator->SetTrigger("stop");
  animator->SetEnabled(false);
  animator->SetTrigger("stop");
  f.Frames(5, kStep);
  animator->SetEnabled(true);
  // Walk stood at 0.1 s when it was disabled. The five frames in between add nothing, and this one
  // takes it to 0.2 s, which is walk2.
  f.Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_EQ(animator->currentSprite(), "walk2");
  const auto& requests = animator->requests();
  ASSERT_GE(requests.size(), 2u);
  // The record tells how a request was received: the first `stop` was accepted, and stays marked
  // so although disabling discarded it before it could act.
  EXPECT_FALSE(requests[requests.size() - 2].dropped);
  EXPECT_TRUE(requests.back().dropped);
}

TEST_F(AnimatorTest, TheSpriteRendererShowsTheAnimationOnlyWhileTheAnimatorIsEnabled) {
  auto& renderer = animator->gameObject().AddComponent<SpriteRenderer>();
  f.Frames(1, kStep);
  EXPECT_EQ(renderer.sprite, animator->currentSprite());
  animator->Play("Walk");
  // No frame runs between `Play` and this check, so `Play` itself must update the renderer.
  EXPECT_EQ(renderer.sprite, "walk0");
  animator->SetEnabled(false);
  renderer.sprite = "hero.night";
  f.Frames(3, kStep);
  EXPECT_EQ(renderer.sprite, "hero.night");
  animator->SetEnabled(true);
  f.Frames(1, kStep);
  EXPECT_EQ(renderer.sprite, "walk1");
}

TEST_F(AnimatorTest, RequestsAreRecordedByNameBoundedAndCleared) {
  animator->ClearRequests();
  animator->Play("Walk");
  animator->SetTrigger("stop");
  animator->SetTrigger(12345);
  animator->Play("NoSuchState");
  // Asking for an unknown state leaves the current one alone, yet the request is recorded like the
  // others.
  EXPECT_EQ(animator->currentState(), "Walk");
  std::vector<std::string> names;
  for (const auto& r : animator->requests()) names.push_back(r.name());
  EXPECT_THAT(names, ::testing::ElementsAre("Walk", "stop", "#12345", "NoSuchState"));
  EXPECT_EQ(animator->requests()[1].kind, AnimatorRequest::Kind::Trigger);
  for (int i = 0; i < 100; ++i) animator->SetTrigger("walk");
  // The four requests above and the loop's 100 make 104, so this holds for any `kHistory` up to
  // that.
  EXPECT_EQ(animator->requests().size(), Animator::kHistory);
  animator->ClearRequests();
  EXPECT_TRUE(animator->requests().empty());
}

TEST_F(AnimatorTest, ACopyStartsFromTheTemplateStateWithTheSharedController) {
  GameObject* copy = f.scene().Instantiate(animator->gameObject());
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_EQ(copied->controller(), animator->controller());
  EXPECT_EQ(copied->currentState(), "Idle");
  f.Frames(1, kStep);
  copied->SetTrigger("stop");
  f.Frames(1, kStep);
  EXPECT_EQ(copied->currentState(), "Stop");
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST(AnimatorHashTest, StringToHashIsThe32BitFnv1aOfTheName) {
  // All three hashes have the top bit set and would be negative as signed 32-bit values, so they
  // are compared as unsigned.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("")), 0x811c9dc5u);
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("a")), 0xe40c292cu);
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("foobar")), 0xbf9cf968u);
  EXPECT_NE(Animator::StringToHash("walk"), Animator::StringToHash("walkD"));
}

TEST(AnimatorControllerJsonTest, ReadsStatesAndTransitionsWithAnyStateForAMissingFrom) {
  const auto data = nlohmann::json::parse(R"({
    "states": [{"name": "Hidden", "sprites": ["h"], "loop": false},
               {"name": "Shown", "sprites": ["s0", "s1"], "fps": 4}],
    "transitions": [{"from": "Hidden", "trigger": "Toggle", "to": "Shown"},
                    {"trigger": "Hide", "to": "Hidden"}]})");
  const auto c = AnimatorController::FromJson(data, "stick.json");
  ASSERT_TRUE(c.has_value());
  ASSERT_EQ(c->states().size(), 2u);
  EXPECT_FALSE(c->states()[0].loop);
  EXPECT_EQ(c->states()[1].framesPerSecond, 4.0f);
  const uint64_t toggle = c->TriggerBit(Animator::StringToHash("Toggle"));
  const uint64_t hide = c->TriggerBit(Animator::StringToHash("Hide"));
  EXPECT_EQ(c->TriggerBit(Animator::StringToHash("Show")), 0u);
  EXPECT_EQ(c->NextState(0, toggle), 1);
  EXPECT_EQ(c->NextState(1, toggle), -1);
  EXPECT_EQ(c->NextState(1, hide), 0);
  // From Hidden, `Hide` only leads back to Hidden, so with both bits set it must not keep `Toggle`
  // from moving on to Shown.
  EXPECT_EQ(c->NextState(0, toggle | hide), 1);
}

TEST(AnimatorControllerJsonTest, RejectsContentThatCannotPlay) {
  const char* bad[] = {
      R"({})",
      R"({"states": []})",
      R"({"states": [{"sprites": ["a"]}]})",
      R"({"states": [{"name": "A", "sprites": []}]})",
      R"({"states": [{"name": "A", "sprites": ["a"], "fps": 0}]})",
      R"({"states": [{"name": "A", "sprites": ["a"]}], "transitions": [{"trigger": "t", "to": "B"}]})",
      R"({"states": [{"name": "A", "sprites": ["a"]}], "transitions": [{"from": "B", "trigger": "t", "to": "A"}]})",
      R"({"states": [{"name": "A", "sprites": ["a"]}], "transitions": [{"to": "A"}]})",
  };
  // Every text parses as JSON, so the refusal has to come from `FromJson`, as an empty result.
  for (const char* text : bad) {
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), "bad.json").has_value()) << text;
  }
  // Pending triggers are kept as one bit each.
  nlohmann::json many = nlohmann::json::parse(R"({"states": [{"name": "A", "sprites": ["a"]}], "transitions": []})");
  // The `<=` adds one trigger more than the limit; taking the last one off below leaves exactly
  // `kMaxTriggers`, which must load.
  for (size_t i = 0; i <= AnimatorController::kMaxTriggers; ++i) {
    many["transitions"].push_back({{"trigger", "t" + std::to_string(i)}, {"to", "A"}});
  }
  EXPECT_FALSE(AnimatorController::FromJson(many, "many.json").has_value());
  many["transitions"].erase(many["transitions"].size() - 1);
  EXPECT_TRUE(AnimatorController::FromJson(many, "many.json").has_value());
}

}  // namespace
}  // namespace nk
