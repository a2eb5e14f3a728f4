#include <gtest/gtest.h>

#include "frontend/LoadingBar.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MemoryStore.h"
#include "platform/Scene.h"

namespace nk {
namespace {

struct BarCase {
  int frames;
  float fill;
};

class LoadingBarFill : public ::testing::TestWithParam<BarCase> {};

TEST_P(LoadingBarFill, FillsOverThreeSecondsAndStaysFull) {
  MemoryStore store;
  Engine engine(store);
  LoadingBar* bar = nullptr;
  engine.RegisterScene(0, [&bar](Scene& s) {
    GameObject& object = s.CreateObject("Bar");
    Image& image = object.AddComponent<Image>();
    bar = &object.AddComponent<LoadingBar>();
    bar->fillBar = &image;
  });
  engine.LoadScene(0);
  for (int i = 0; i < GetParam().frames; ++i) engine.RunFrame(1.0f / 60.0f);
  EXPECT_NEAR(bar->fillBar->fillAmount(), GetParam().fill, 1e-3f);
  EXPECT_NEAR(bar->progress(), GetParam().fill, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Times, LoadingBarFill,
                         ::testing::Values(BarCase{1, 1.0f / 180.0f}, BarCase{90, 0.5f}, BarCase{180, 1.0f}, BarCase{300, 1.0f}));

TEST(LoadingBar, AHiddenBarDoesNotCount) {
  MemoryStore store;
  Engine engine(store);
  LoadingBar* bar = nullptr;
  engine.RegisterScene(0, [&bar](Scene& s) {
    GameObject& object = s.CreateObject("Bar");
    bar = &object.AddComponent<LoadingBar>();
    object.SetActive(false);
  });
  engine.LoadScene(0);
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(bar->timer, 0.0f);
}

}  // namespace
}  // namespace nk
