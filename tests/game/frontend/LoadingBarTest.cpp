/*
 * Checks how a loading bar's fill follows simulated time. Each test builds a BarScene, whose
 * constructor loads a one-object scene and runs the asked number of frames, then reads the bar
 * through the scene's pointer. The expected fill is frames / 180, capped at 1.
 */
#include <gtest/gtest.h>

#include "frontend/LoadingBar.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace nk {
namespace {

// A scene holding only a bar, shown or hidden, run for `frames` frames of 1/60 s.
class BarScene {
 public:
  BarScene(bool shown, int frames) : engine_(store_) {
    engine_.RegisterScene(0, [this, shown](Scene& s) {
      GameObject& object = s.CreateObject("Bar");
      bar = &object.AddComponent<LoadingBar>();
      bar->fillBar = &object.AddComponent<Image>();
      object.SetActive(shown);
    });
    engine_.LoadScene(0);
    for (int i = 0; i < frames; ++i) engine_.RunFrame(1.0f / 60.0f);
  }

  LoadingBar* bar = nullptr;

 private:
  // The engine is constructed from the store, so the store must be declared first: members are
  // built in this order and destroyed in reverse.
  MemoryStore store_;
  Engine engine_;
};

struct BarCase {
  int frames;
  float fill;
};

class LoadingBarFill : public ::testing::TestWithParam<BarCase> {};

TEST_P(LoadingBarFill, FillsOverThreeSecondsAndStaysFull) {
  BarScene s(true, GetParam().frames);
  EXPECT_NEAR(s.bar->fillBar->fillAmount(), GetParam().fill, 1e-3f);
  EXPECT_NEAR(s.bar->progress(), GetParam().fill, 1e-3f);
}

// 90 frames are 1.5 s, half of the 3 s; 300 frames are 5 s.
INSTANTIATE_TEST_SUITE_P(Times, LoadingBarFill,
                         ::testing::Values(BarCase{1, 1.0f / 180.0f}, BarCase{90, 0.5f}, BarCase{180, 1.0f},
                                           BarCase{300, 1.0f}));

TEST(LoadingBar, AHiddenBarDoesNotCount) {
  BarScene s(false, 60);
  EXPECT_EQ(s.bar->timer, 0.0f);
}

}  // namespace
}  // namespace nk
