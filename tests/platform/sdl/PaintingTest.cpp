// What the renderer must get right on screen: fills, rounded panels, button looks, draw order,
// mirroring, the camera's scale, world canvases, beams and texts.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/Button.h"
#include "platform/LineRenderer.h"

namespace nk {
namespace {

using testing::At;
using testing::Near;
using testing::RenderFixture;
using testing::Rgb;

// Must equal the colour the fixture's camera clears to, because empty spots are compared with it
// exactly.
constexpr Rgb kBackground{26, 51, 77};
constexpr Rgb kRed{255, 0, 0};
// The screen's centre. Rows given to At() count upwards, so kCy - 50 lies below the centre.
constexpr int kCx = 640, kCy = 360;

struct FillCase {
  const char* name;
  FillMethod method;
  // The table uses 0 for left and 1 for right on horizontal fills, 0 for bottom and 1 for top on
  // vertical ones, and 0 for bottom and 2 for top on dials.
  int origin;
  bool clockwise;
  float amount;
  Vec2 filled;  // offsets from the image's centre, canvas units
  Vec2 empty;
};

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, DrawOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  RenderFixture f([&c](Scene& s, RenderFixture& fx) {
    Image& image = fx.Piece(s, {0, 0}, {200, 200}, Color::Red());
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
  });
  const sdl::Pixels p = f.Frames();
  // Colours are compared exactly, so the sample points must keep clear of the fill's edge, where
  // blending could change them.
  EXPECT_EQ(At(p, kCx + static_cast<int>(c.filled.x), kCy + static_cast<int>(c.filled.y)), kRed);
  EXPECT_EQ(At(p, kCx + static_cast<int>(c.empty.x), kCy + static_cast<int>(c.empty.y)), kBackground);
}

// The image reaches 100 units each way. A top fill of 0.3 covers 60 units, from y 100 down to 40,
// so 90 is filled and 0 is not. The dial at 0.95 covers 342 degrees clockwise from the top: (-50,
// -50) lies at 225 degrees and is filled, while (-8, 95) lies at about 355 and falls in the gap.
INSTANTIATE_TEST_SUITE_P(
    Methods, Fills,
    ::testing::Values(FillCase{"LeftHalf", FillMethod::Horizontal, 0, true, 0.5f, {-50, 0}, {50, 0}},
                      FillCase{"RightQuarter", FillMethod::Horizontal, 1, true, 0.25f, {80, 0}, {0, 0}},
                      FillCase{"BottomHalf", FillMethod::Vertical, 0, true, 0.5f, {0, -50}, {0, 50}},
                      FillCase{"TopThird", FillMethod::Vertical, 1, true, 0.3f, {0, 90}, {0, 0}},
                      FillCase{"DialFromTopClockwise", FillMethod::Radial360, 2, true, 0.25f, {50, 50}, {-50, 50}},
                      FillCase{"DialFromTopOtherWay", FillMethod::Radial360, 2, false, 0.25f, {-50, 50}, {50, 50}},
                      FillCase{"DialFromBottomHalf", FillMethod::Radial360, 0, false, 0.5f, {50, -20}, {-50, -20}},
                      FillCase{"DialNearlyFull", FillMethod::Radial360, 2, true, 0.95f, {-50, -50}, {-8, 95}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fills, NothingFilledDrawsNothing) {
  RenderFixture f([](Scene& s, RenderFixture& fx) {
    Image& image = fx.Piece(s, {0, 0}, {200, 200}, Color::Red());
    image.fillMethod = FillMethod::Radial360;
    // Zero is the edge case of a dial, where the start and end angles meet and could be taken for
    // a full turn.
    image.SetFillAmount(0.0f);
  });
  const sdl::Pixels p = f.Frames();
  for (int dx : {-90, 0, 90}) EXPECT_EQ(At(p, kCx + dx, kCy + 50), kBackground);
}

TEST(Panels, RoundedCornersLeaveTheCornerOut) {
  RenderFixture f([](Scene& s, RenderFixture& fx) { fx.Piece(s, {0, 0}, {200, 100}, Color::Red()).cornerRadius = 30; });
  const sdl::Pixels p = f.Frames();
  // The corner's circle is centred at (-70, -20) with radius 30. The point (-98, -48) is about 40
  // from it and so outside, while the two points below lie on the straight stretches of the edges.
  EXPECT_EQ(At(p, kCx - 98, kCy - 48), kBackground);
  EXPECT_EQ(At(p, kCx - 98, kCy), kRed);
  EXPECT_EQ(At(p, kCx - 60, kCy - 48), kRed);
}

TEST(Buttons, NormalPressedAndUnusableLookDifferent) {
  // Filled in by the scene builder. The buttons belong to the scene, so the pointers are good only
  // while the fixture lives.
  Button* buttons[3] = {};
  RenderFixture f([&buttons](Scene& s, RenderFixture& fx) {
    for (int i = 0; i < 3; ++i) buttons[i] = &fx.Piece(s, {-200.0f + 200 * i, 0}, {100, 100}, Color::Red()).gameObject().AddComponent<Button>();
  });
  f.Frames();
  // Calls the hook directly, with no pointer in Input, so only the look of the pressed state is
  // tested and not the routing.
  buttons[1]->OnPointerDown(PointerEvent{});
  buttons[2]->interactable = false;
  const sdl::Pixels p = f.Frames();
  const Rgb normal = At(p, kCx - 200, kCy), pressed = At(p, kCx, kCy), unusable = At(p, kCx + 200, kCy);
  EXPECT_EQ(normal, kRed);
  // The pressed look darkens the red from 255 to 199, about 78 percent; Near() leaves room for
  // rounding.
  EXPECT_TRUE(Near(pressed, {199, 0, 0})) << pressed.r;
  EXPECT_FALSE(Near(unusable, pressed));
  EXPECT_FALSE(Near(unusable, normal));
}

TEST(Sprites, SortingOrderThenShowOrderDecideWhatIsOnTop) {
  SpriteRenderer* a = nullptr;
  SpriteRenderer* b = nullptr;
  RenderFixture f([&](Scene& s, RenderFixture& fx) {
    // The first sprite gets the higher order, so red on top shows that the order outweighs being
    // shown first.
    a = &fx.Sprite(s, "ui.white.square", {0, 0}, {1, 1}, 2);
    a->color = Color::Red();
    b = &fx.Sprite(s, "ui.white.square", {0, 0}, {1, 1}, 1);
    b->color = {0, 0, 1, 1};
  });
  EXPECT_EQ(At(f.Frames(), kCx, kCy), kRed);
  a->sortingOrder = 1;  // a tie: the one shown later (b) wins
  EXPECT_EQ(At(f.Frames(), kCx, kCy), (Rgb{0, 0, 255}));
}

TEST(Sprites, NegativeScaleMirrorsTheImage) {
  RenderFixture f([](Scene& s, RenderFixture& fx) {
    fx.Sprite(s, "hero.day.stand", {-2, 0}, {1, 1});
    fx.Sprite(s, "hero.day.stand", {2, 0}, {1, 1}).transform().SetLocalScale({-1, 1});
  });
  const sdl::Pixels p = f.Frames();
  // At orthographic size 5 a unit is 72 pixels: the sprites cover [460, 532) and [748, 820).
  int same = 0, total = 0;
  for (int y = kCy - 36; y < kCy + 36; ++y) {
    for (int x = 0; x < 72; ++x) {
      // Walks the left sprite rightwards and the right one leftwards: x = 0 pairs column 460 with
      // 819, the outermost columns. The tolerance and the 95 percent below allow for slightly
      // different sampling at edges.
      same += Near(At(p, 460 + x, y), At(p, 819 - x, y), 12) ? 1 : 0;
      ++total;
    }
  }
  EXPECT_GT(same, total * 95 / 100);
  // Two empty or flat patches would also match as mirror images; this pair, taken at different
  // heights, shows that there is a real picture.
  EXPECT_NE(At(p, 480, kCy), At(p, 800, kCy + 20));
}

TEST(Sprites, SizeFollowsTheOrthographicSize) {
  for (float size : {5.0f, 2.5f}) {
    RenderFixture f([size](Scene& s, RenderFixture& fx) {
      fx.camera->orthographicSize = size;
      fx.Sprite(s, "ui.white.square", {0, 0}, {1, 1}).color = Color::Red();
    });
    const sdl::Pixels p = f.Frames();
    int width = 0;
    for (int x = 0; x < p.width; ++x) width += At(p, x, kCy) == kRed ? 1 : 0;
    // Half the 720 pixel height divided by the size gives the pixels per unit: 72 at size 5 and
    // 144 at 2.5.
    EXPECT_NEAR(width, 360.0f / size, 1.0f) << size;
  }
}

TEST(WorldCanvases, FollowTheCamera) {
  RenderFixture f([](Scene& s, RenderFixture&) {
    GameObject& bar = s.CreateObject("bar");
    bar.transform().SetPosition({2, 0});
    bar.AddComponent<RectTransform>().sizeDelta = {100, 20};
    bar.AddComponent<Canvas>().renderMode = CanvasMode::World;
    GameObject& fill = s.CreateObject("fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    fill.AddComponent<Image>(Color::Red());
  });
  // Two units right of the centre is 144 pixels. Moving the camera one unit right brings the bar
  // to 72, and its old place must then be empty.
  EXPECT_EQ(At(f.Frames(), kCx + 144, kCy), kRed);
  f.camera->transform().SetPosition({1, 0});
  const sdl::Pixels p = f.Frames();
  EXPECT_EQ(At(p, kCx + 72, kCy), kRed);
  EXPECT_EQ(At(p, kCx + 144, kCy), kBackground);
}

TEST(Beams, DrawBetweenTheirPoints) {
  RenderFixture f([](Scene& s, RenderFixture&) {
    LineRenderer& line = s.CreateObject("beam").AddComponent<LineRenderer>();
    line.SetPosition(0, {-3, -1});
    line.SetPosition(1, {3, -1});
    line.width = 0.2f;
    line.color = Color::Green();
  });
  const sdl::Pixels p = f.Frames();
  EXPECT_EQ(At(p, kCx, kCy - 72), (Rgb{0, 255, 0}));
  // The beam ends 3 units out, at 216 pixels, so this point is 24 pixels past it.
  EXPECT_EQ(At(p, kCx + 240, kCy - 72), kBackground) << "beyond its end";
}

TEST(Texts, DrawLatinAndCyrillicGlyphs) {
  // Draws one text in a scene of its own and returns a 400 by 80 map of the bright pixels. The
  // background's red is 26, so above 200 only the light text counts.
  auto inked = [](const char* text) {
    RenderFixture f([text](Scene& s, RenderFixture& fx) { fx.Label(s, {0, 0}, {400, 80}, text, 48); });
    const sdl::Pixels p = f.Frames();
    std::vector<bool> ink;
    for (int y = kCy - 40; y < kCy + 40; ++y) {
      for (int x = kCx - 200; x < kCx + 200; ++x) ink.push_back(At(p, x, y).r > 200);
    }
    return ink;
  };
  // The question marks show what missing glyphs would look like. The maps have the same size, so
  // comparing them compares the shapes pixel by pixel.
  const std::vector<bool> latin = inked("Nightkeep"), cyrillic = inked("Ночь"), unknown = inked("????");
  EXPECT_GT(std::count(latin.begin(), latin.end(), true), 500);
  EXPECT_GT(std::count(cyrillic.begin(), cyrillic.end(), true), 300);
  EXPECT_NE(cyrillic, unknown) << "Cyrillic came out as replacement marks";
}

}  // namespace
}  // namespace nk
